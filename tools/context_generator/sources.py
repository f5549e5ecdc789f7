"""Writes the source file of a context: its lookup, setters, indices, event systems and cleanup systems."""

import cpp
from model import lower_first


def context_source(context):
    sections = [_lookup(context), _constructor(context)]
    sections += [_setters(context, c) for c in context.components if not c.is_flag]
    sections += [_index_lookup(context, c) for c in context.components if c.index]
    sections += [_event_systems(context)] * bool(context.events) + [_cleanup_systems(context)] * bool(context.cleanups)
    includes = ["contexts/contexts.h", "ecs/cleanup_system.h", "ecs/entity_index.h", "ecs/event_system.h"]
    return cpp.file(includes, [line for section in sections for line in section + [""]], is_header=False)


def _lookup(context):
    return [f"const char* const {context.lookup}::componentNames[] = {{",
            *[f'    "{c.name}",' for c in context.components], "};", "",
            f"const ecs::ComponentType {context.lookup}::componentTypes[] = {{",
            *[f'    ecs::ComponentType::Of<{c.record}>("{c.record_label}"),' for c in context.components], "};"]


def _index_type(component):
    key = component.fields[0]
    return f"ecs::{component.index.title()}Index<{component.record}, {key.type}, &{component.record}::{key.name}>"


def _constructor(context):
    lookup = context.lookup
    lines = [f"{context.name}Context::{context.name}Context()",
             f'    : Context({{"{context.name}", {lookup}::TotalComponents, {lookup}::componentNames, '
             f"{lookup}::componentTypes}}) {{"]
    for component in (c for c in context.components if c.index):
        name = f'"{component.name}"' if component.index == "primary" else ""
        lines.append(f"    AddEntityIndex({component.id}, std::make_unique<{_index_type(component)}>({name}));")
    return lines + ["}"]


def _setters(context, component):
    name, entity, parameters = component.name, context.entity, cpp.parameters(component)
    names = cpp.parameter_names(component)
    lines = [f"void {entity}::{verb}{name}({parameters}) "
             f"{{ {verb}<{component.record}>({component.id}, {', '.join(names)}); }}" for verb in ("Add", "Replace")]
    if component.unique:
        values = ", ".join(f"std::move({value})" for value in names)
        lines += [f"{entity}& {context.name}Context::Set{name}({parameters}) {{",
                  f"    RequireNoHolder({component.id});",
                  f"    {entity}& entity = CreateEntity();",
                  f"    entity.Add{name}({values});",
                  "    return entity;", "}",
                  f"void {context.name}Context::Replace{name}({parameters}) {{",
                  f"    if ({entity}* entity = {component.getter}Entity()) return entity->Replace{name}({values});",
                  f"    Set{name}({values});", "}"]
    return lines


def _index_lookup(context, component):
    result, function = cpp.index_lookup(context, component)
    key = lower_first(component.fields[0].name)
    found = f"static_cast<{_index_type(component)}&>(IndexOf({component.id})).Find({key})"
    value = f"static_cast<{result}>({found})" if component.index == "primary" else f"{{*this, {found}}}"
    return [f"{result} {context.name}Context::{function}({cpp.key_parameter(component)}) const {{",
            f"    return {value};", "}"]


def _event_info(context, event):
    component = event.component
    values = "".join(f", static_cast<const {component.record}*>(record)->{f.name}" for f in event.fields)
    return [f'{{"{event.system}", {context.lookup}::{component.name}, {context.lookup}::{event.listener},',
            f" ecs::EventTarget::{'Any' if event.is_any else 'Self'}, "
            f"ecs::Change::{'Removed' if event.is_removed else 'Added'},",
            f" [](void* listener, ecs::Entity& entity, const void*{' record' * bool(values)}) {{",
            f"     static_cast<{event.interface}*>(listener)->{event.callback}("
            f"static_cast<{context.entity}&>(entity){values});",
            " }},"]


def _event_systems(context):
    feature = f"{context.name}EventSystems"
    infos = [line for event in context.events for line in _event_info(context, event)]
    return [f"{feature}::{feature}(Contexts& contexts) {{", "    static constexpr ecs::EventInfo kEvents[] = {",
            *cpp.indent(cpp.indent(infos)), "    };",
            "    for (const ecs::EventInfo& event : kEvents) "
            f"Add<ecs::EventSystem>(contexts.{lower_first(context.name)}, event);", "}"]


def _cleanup_systems(context):
    feature = f"{context.name}CleanupSystems"
    modes = {"destroy": "DestroyEntity", "remove": "RemoveComponent"}
    return [f"{feature}::{feature}(Contexts& contexts) {{",
            *[f'    Add<ecs::CleanupSystem>("{c.cleanup.title()}{c.name}{context.name}System", '
              f"contexts.{lower_first(context.name)}, {c.id}, ecs::CleanupMode::{modes[c.cleanup]});"
              for c in context.cleanups], "}"]
