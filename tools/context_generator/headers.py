"""Writes the headers. Only getters are inline: hundreds of files read these, and few of them call each setter."""

from pathlib import Path

import cpp
from model import lower_first


def shared_header(contexts):
    """The records of the components that several contexts have, and an entity interface for each."""
    lines = []
    for component in {c.name: c for context in contexts for c in context.components if c.shared}.values():
        interface = f"I{component.name}Entity"
        members = [f"virtual {signature} = 0;" for signature, _ in _entity_members(component, "")]
        lines += [_record(component), f"class {interface} {{", "public:", *cpp.indent(members), "", "protected:",
                  f"    ~{interface}() = default;", "};", ""]
    return cpp.file(["contexts/value_types.h", "ecs/ecs.h"], lines, is_header=True)


def context_header(context):
    sections = [[f"class {event.interface};" for event in context.events],
                [_record(c) for c in context.components if not c.shared], _listener_interfaces(context),
                _lookup(context), _entity(context), _matcher(context), _context(context), _features(context)]
    lines = [line for section in sections for line in section + [""]]
    return cpp.file(["contexts/shared_components.h"], lines, is_header=True)


def _record(component):
    """On one line with its origin, so that the compiler's complaint about a field shows where to look."""
    fields = "".join(f" {f.type} {f.name};" for f in component.fields)
    record = f"struct {component.record_class} {{{fields} }};"
    if component.namespace:
        record = f"namespace {component.namespace.lower()} {{ {record} }}"
    return f"{record}  // {Path(component.table).name}: {component.name}"


def _listener_interfaces(context):
    lines = []
    for event in context.events:
        values = "".join(f", {cpp.argument_type(f.type)} {lower_first(f.name)}" for f in event.fields)
        lines += [f"class {event.interface} : public virtual ecs::Listener {{", "public:",
                  f"    virtual void {event.callback}({context.entity}& entity{values}) = 0;", "};"]
    return lines


def _lookup(context):
    return [f"struct {context.lookup} {{",
            *[f"    static constexpr int {c.name} = {c.id};" for c in context.components], "",
            f"    static constexpr int TotalComponents = {len(context.components)};",
            "    static const char* const componentNames[TotalComponents];",
            "    static const ecs::ComponentType componentTypes[TotalComponents];", "};"]


def _entity_members(component, id_):
    """Each accessor's signature, and its body if that is inline."""
    name = component.name
    if component.is_flag:
        return [(f"bool {component.flag}() const", f"return HasComponent({id_});"),
                (f"void {component.flag}(bool value)", f"SetFlag({id_}, value);")]
    members = [(f"{component.record}& {component.getter}() const",
                f"return *static_cast<{component.record}*>(GetRecord({id_}));"),
               (f"bool has{name}() const", f"return HasComponent({id_});"),
               (f"void Add{name}({cpp.parameters(component)})", None),
               (f"void Replace{name}({cpp.parameters(component)})", None),
               (f"void Remove{name}()", f"RemoveComponent({id_});")]
    if component.interface:
        members += [(f"void Add{name}({component.interface}& value)", f"AddListener({id_}, &value, value);"),
                    (f"void Remove{name}({component.interface}& value, bool removeComponentWhenEmpty = true)",
                     f"RemoveListener({id_}, &value, removeComponentWhenEmpty);")]
    return members


def _entity(context):
    bases = "".join(f", public I{c.name}Entity" for c in context.components if c.shared)
    lines = []
    for component in context.components:
        for signature, body in _entity_members(component, component.id):
            lines.append(signature + " override" * component.shared + (f" {{ {body} }}" if body else ";"))
        lines.append("")
    return [f"class {context.entity} final : public ecs::Entity{bases} {{", "public:", *cpp.indent(lines[:-1]), "};"]


def _matcher(context):
    matcher = f"ecs::Matcher<{context.entity}>"
    return [f"struct {context.name}Matcher : ecs::MatcherBuilders<{context.entity}> {{",
            *[f"    static {matcher} {c.name}() {{ return {matcher}::Of({c.id}); }}" for c in context.components],
            "};"]


def _unique_members(context, component):
    name, id_, entity = component.name, component.id, context.entity
    lines = [f"{entity}* {component.getter}Entity() const {{ return static_cast<{entity}*>(FindHolder({id_})); }}"]
    if component.is_flag:
        return lines + [f"bool {component.flag}() const {{ return FindHolder({id_}); }}",
                        f"void {component.flag}(bool value) {{ SetUniqueFlag({id_}, value); }}"]
    lines += [f"{component.record}& {component.getter}() const "
              f"{{ return static_cast<{entity}&>(RequireHolder({id_})).{component.getter}(); }}",
              f"bool has{name}() const {{ return FindHolder({id_}); }}",
              f"{entity}& Set{name}({cpp.parameters(component)});",
              f"void Replace{name}({cpp.parameters(component)});",
              f"void Remove{name}() {{ RequireHolder({id_}).Destroy(); }}"]
    if component.shortcut:
        lines.append(f"auto& {component.shortcut}() const "
                     f"{{ return *{component.getter}().{component.fields[0].name}; }}")
    return lines


def _context(context):
    lines = [f"{context.name}Context();"]
    for component in context.components:
        if component.unique:
            lines += ["", *_unique_members(context, component)]
        if component.index:
            result, function = cpp.index_lookup(context, component)
            lines += ["", f"{result} {function}({cpp.key_parameter(component)}) const;"]
    return [f"class {context.name}Context final : public ecs::Context<{context.entity}> {{", "public:",
            *cpp.indent(lines), "};"]


def _features(context):
    names = [f"{context.name}EventSystems"] * bool(context.events)
    names += [f"{context.name}CleanupSystems"] * bool(context.cleanups)
    return [line for name in names for line in
            (f"class {name} final : public ecs::Feature {{", "public:", f"    explicit {name}(Contexts& contexts);", "};")]
