"""A context and its components, with every name that is derived from them."""

from dataclasses import dataclass, field


def lower_first(name):
    return name[0].lower() + name[1:]


def upper_first(name):
    return name[0].upper() + name[1:]


@dataclass(frozen=True)
class Field:
    type: str
    name: str


@dataclass
class Component:
    name: str
    id: int
    table: str  # the file that declares it
    fields: tuple = ()
    namespace: str = ""  # a hosted game's name, which also starts the component's name
    record_name: str = ""
    unique: bool = False
    prefix: str = "is"
    shortcut: str = ""
    index: str = ""
    cleanup: str = ""
    cleanup_priority: int = 0
    listener_ids: dict = field(default_factory=dict)  # by kind of event
    event_priority: int = 0
    events_after: str = ""
    shared: bool = False  # declared by several contexts
    interface: str = ""  # of a listener component

    @property
    def is_flag(self):
        return not self.fields

    @property
    def short_name(self):
        return self.name[len(self.namespace):]

    @property
    def record_class(self):
        return self.record_name or self.short_name + "Component"

    @property
    def record(self):
        """The record type in C++, qualified so that no accessor can hide it."""
        return "::".join(filter(None, ["halvane", self.namespace.lower(), self.record_class]))

    @property
    def record_label(self):
        """The record type in messages."""
        return ".".join(filter(None, [self.namespace, self.record_class]))

    @property
    def getter(self):
        return lower_first(self.name)

    @property
    def flag(self):
        return self.prefix + self.name


@dataclass
class Event:
    context_name: str
    component: Component
    kind: str

    @property
    def is_any(self):
        return self.kind.startswith("any")

    @property
    def is_removed(self):
        return self.kind.endswith("removed")

    @property
    def fields(self):
        return () if self.is_removed else self.component.fields

    @property
    def callback(self):
        return "On" + self._stem

    @property
    def system(self):
        return self._class_stem + "EventSystem"

    @property
    def listener(self):
        return self._class_stem + "Listener"

    @property
    def interface(self):
        return "I" + self.listener

    @property
    def _stem(self):
        component = self.component
        return component.namespace + "Any" * self.is_any + component.short_name + "Removed" * self.is_removed

    @property
    def _class_stem(self):
        """The events of a shared component exist once per context, so their classes carry its name."""
        return self.context_name * self.component.shared + self._stem


@dataclass
class Context:
    name: str
    stem: str  # of its files
    components: list
    events: list = field(default_factory=list)  # in running order

    @property
    def entity(self):
        return self.name + "Entity"

    @property
    def lookup(self):
        return self.name + "ComponentsLookup"

    @property
    def cleanups(self):
        return sorted((c for c in self.components if c.cleanup), key=lambda c: c.cleanup_priority)
