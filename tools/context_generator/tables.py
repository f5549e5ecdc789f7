"""Reads and checks the component tables. src/contexts/README.md describes their keys."""

import re
import tomllib

from model import Component, Context, Event, Field

MAX_COMPONENTS = 256  # ecs::kMaxComponents
EVENT_KINDS = ("any", "any_removed", "self", "self_removed")
KEY_TYPES = {
    "id": int, "fields": list, "unique": bool, "events": dict, "event_priority": int, "events_after": str,
    "index": str, "cleanup": str, "cleanup_priority": int, "prefix": str, "shortcut": str, "namespace": str,
    "record_name": str,
}
CHOICES = {"index": ("primary", "multi"), "cleanup": ("destroy", "remove")}
NAME_KEYS = ("prefix", "shortcut", "namespace", "record_name")


class TableError(Exception):
    def __init__(self, table, component, problem):
        super().__init__(f"{table}: error: {component}: {problem}")


def load(paths):
    """Returns one context per table, complete with its events and listener components."""
    contexts = [_read_context(path) for path in paths]
    _mark_shared(contexts)
    for context in contexts:
        _add_events(context)
        _check_ids(context)
    return contexts


def _read_context(path):
    text = path.read_text(encoding="utf-8")
    try:
        entries = tomllib.loads(text)
    except tomllib.TOMLDecodeError as error:
        line = re.search(r"line (\d+)", str(error))
        entry = text.split("\n")[int(line[1]) - 1] if line else text.rstrip().split("\n")[-1]
        raise TableError(path, entry.split("=")[0].strip(), error) from None
    if not entries:
        raise TableError(path, "the table", "has no components")
    name = path.stem.title().replace("_", "")
    return Context(name, path.stem, [_read_component(path, *entry) for entry in entries.items()])


def _read_component(path, name, entry):
    def require(condition, problem):
        if not condition:
            raise TableError(path, name, problem)

    require(re.fullmatch(r"[A-Z][A-Za-z0-9]*", name), "a name is PascalCase")
    require(isinstance(entry, dict) and "id" in entry, "an entry is { id = ..., ... }")
    for key, value in entry.items():
        require(key in KEY_TYPES, f"unknown key '{key}'")
        require(type(value) is KEY_TYPES[key], f"'{key}' must be of type {KEY_TYPES[key].__name__}")
        require(value in CHOICES.get(key, [value]), f"'{key}' must be one of {CHOICES.get(key)}")
        require(key not in NAME_KEYS or value.isidentifier(), f"'{key}' must be a name")

    fields = []
    for text in entry.pop("fields", []):
        parts = isinstance(text, str) and re.fullmatch(r"(\S.*?)\s+([A-Za-z]\w*)", text)
        require(parts, f"the field '{text}' is not a type and a name")
        require(parts[2].lower() not in (f.name.lower() for f in fields), f"two fields are named {parts[2]}")
        fields.append(Field(parts[1], parts[2]))

    listener_ids = entry.pop("events", {})
    for kind, listener_id in listener_ids.items():
        require(kind in EVENT_KINDS, f"unknown event '{kind}'; there are {EVENT_KINDS}")
        require(type(listener_id) is int, f"the event '{kind}' needs the id of its listener component")

    component = Component(name, table=str(path), fields=tuple(fields), listener_ids=listener_ids, **entry)
    require(name.startswith(component.namespace) and component.short_name, "the name must start with the namespace")
    require(fields or not component.index, "a flag has no key for an index")
    require(not fields or "prefix" not in entry, "only a flag has a prefix")
    require(not component.shortcut or (component.unique and len(fields) == 1),
            "a shortcut needs a unique component of one field")
    return component


def _mark_shared(contexts):
    first_by_name = {}
    for component in (c for context in contexts for c in context.components):
        first = first_by_name.setdefault(component.name, component)
        if first is component:
            continue
        if (first.fields, first.record, first.prefix) != (component.fields, component.record, component.prefix):
            raise TableError(component.table, component.name, f"differs from its namesake in {first.table}")
        first.shared = component.shared = True


def _add_events(context):
    sources = sorted((c for c in context.components if c.listener_ids), key=lambda c: c.id)
    for component in [c for c in sources if c.events_after]:
        sources.remove(component)
        names = [c.name for c in sources]
        if component.events_after not in names:
            raise TableError(component.table, component.name, f"{component.events_after} has no events to follow")
        sources.insert(names.index(component.events_after) + 1, component)

    for source in sorted(sources, key=lambda c: c.event_priority):
        for kind in (kind for kind in EVENT_KINDS if kind in source.listener_ids):
            event = Event(context.name, source, kind)
            if any(c.name == event.listener for c in context.components):
                raise TableError(source.table, source.name, f"the name of its listener {event.listener} is taken")
            context.events.append(event)
            context.components.append(Component(event.listener, source.listener_ids[kind], source.table,
                                                (Field(f"ecs::Listeners<{event.interface}>", "value"),),
                                                interface=event.interface))


def _check_ids(context):
    context.components.sort(key=lambda c: c.id)
    for expected, component in enumerate(context.components):
        if expected > 0 and component.id < expected:
            problem = f"id {component.id} is also that of {context.components[expected - 1].name}"
        elif component.id != expected:
            problem = f"has id {component.id}, but ids run from 0 without gaps and {expected} is free"
        elif expected >= MAX_COMPONENTS:
            problem = f"a context has at most {MAX_COMPONENTS} components"
        else:
            continue
        raise TableError(component.table, component.name, problem)
