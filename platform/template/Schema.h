// What a component offers to templates: fields to bind, values to preset, actions to call and events to connect.
//
//     void PanelBuildingUpgrade::Describe(Schema& schema) const {
//         UIPanel::Describe(schema);
//         BIND_FIELDS(textGold, btnUpgrade);
//         BIND_ACTIONS(OnUpgradeClick);
//     }
#pragma once

#include <variant>

#include "platform/base/Event.h"
#include "platform/scene/Node.h"
#include "platform/template/Values.h"

struct Markup;

class Schema {
public:
    using Setter = std::function<void(Component&)>;

    struct FieldInfo {
        std::string name;
        bool required;
        bool isList;
        char Component::*member;  // with its type erased; `bind` restores it
        void (*bind)(const FieldInfo&, Component& owner, Node& node);
        bool (*accepts)(const Component& component);  // null: any node will do
    };
    struct ValueInfo {
        std::string name;
        std::function<Setter(std::string_view, const Theme&)> parse;
    };
    struct ElementInfo {
        std::string name;
        std::function<Setter(const Markup&, const Theme&)> parse;
    };
    struct ActionInfo {
        std::string name;
        std::variant<void (Component::*)(), void (Component::*)(int), void (Component::*)(bool),
                     void (Component::*)(float), void (Component::*)(const std::string&)>
            method;
    };
    struct SignalInfo {
        std::string name;
        std::variant<Event<> Component::*, Event<int> Component::*, Event<bool> Component::*, Event<float> Component::*,
                     Event<std::string> Component::*>
            event;
    };

    // A Handle<Node>, a Handle to a component, or a vector of either, which gets its entries in template order.
    template <class Owner, class T>
    void Field(const char* name, Handle<T> Owner::*member, bool required = true) {
        AddField<T>(name, static_cast<Handle<T> Component::*>(member), required, false);
    }
    template <class Owner, class T>
    void Field(const char* name, std::vector<Handle<T>> Owner::*member, bool required = true) {
        AddField<T>(name, static_cast<std::vector<Handle<T>> Component::*>(member), required, true);
    }

    // A member or a setter of any type that Values.h can parse.
    template <class Owner, class T>
    requires(!std::is_function_v<T>) void Value(const char* name, T Owner::*member) {
        AddValue<T>(name,
                    [member](Component& owner, T value) { static_cast<Owner&>(owner).*member = std::move(value); });
    }
    template <class Owner, class T>
    void Value(const char* name, void (Owner::*setter)(T)) {
        using Plain = std::remove_cvref_t<T>;
        AddValue<Plain>(
            name, [setter](Component& owner, Plain value) { (static_cast<Owner&>(owner).*setter)(std::move(value)); });
    }
    // An enumeration; `names` are those of its values from 0 upward.
    template <class Owner, class Enum>
    void Choice(const char* name, Enum Owner::*member, std::vector<std::string_view> names) {
        values.push_back({name, [member, names](std::string_view text, const Theme&) -> Setter {
                              const auto choice = static_cast<Enum>(ParseChoice(text, names));
                              return
                                  [member, choice](Component& owner) { static_cast<Owner&>(owner).*member = choice; };
                          }});
    }
    // Child elements of that tag are data for the component, not nodes.
    void Element(const char* tag, std::function<Setter(const Markup&, const Theme&)> parse) {
        elements.push_back({tag, std::move(parse)});
    }

    // A method without a parameter, or with one that the template (an int) or the event supplies.
    template <class Owner, class... Parameter>
    void Action(const char* name, void (Owner::*method)(Parameter...)) {
        actions.push_back({name, static_cast<void (Component::*)(Parameter...)>(method)});
    }
    // An event that an attribute of that name connects to an action.
    template <class Owner, class... Argument>
    void Signal(const char* name, Event<Argument...> Owner::*event) {
        signals.push_back({name, static_cast<Event<Argument...> Component::*>(event)});
    }

    std::vector<FieldInfo> fields;
    std::vector<ValueInfo> values;
    std::vector<ElementInfo> elements;
    std::vector<ActionInfo> actions;
    std::vector<SignalInfo> signals;

private:
    template <class T, class Member>
    static void Bind(const FieldInfo& field, Component& owner, Node& node) {
        Member& member = owner.*reinterpret_cast<Member Component::*>(field.member);
        Handle<T> handle;
        if constexpr (std::is_same_v<T, Node>)
            handle = node;
        else
            handle = node.Get<T>();
        if constexpr (std::is_same_v<Member, Handle<T>>)
            member = std::move(handle);
        else
            member.push_back(std::move(handle));
    }

    template <class T, class Member>
    void AddField(const char* name, Member Component::*member, bool required, bool isList) {
        bool (*accepts)(const Component&) = nullptr;
        if constexpr (!std::is_same_v<T, Node>)
            accepts = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
        fields.push_back(
            {name, required, isList, reinterpret_cast<char Component::*>(member), &Bind<T, Member>, accepts});
    }

    template <class T>
    void AddValue(const char* name, std::function<void(Component&, T)> set) {
        values.push_back({name, [set](std::string_view text, const Theme& theme) -> Setter {
                              return [set, value = ParseValue<T>(text, theme)](Component& owner) {
                                  set(owner, InstanceValue(value));
                              };
                          }});
    }
};

// For use in Describe: each offers the listed members under their own names.
#define BIND_FIELDS(...) SCHEMA_EACH(SCHEMA_FIELD, __VA_ARGS__)
#define BIND_OPTIONAL_FIELDS(...) SCHEMA_EACH(SCHEMA_OPTIONAL_FIELD, __VA_ARGS__)
#define BIND_VALUES(...) SCHEMA_EACH(SCHEMA_VALUE, __VA_ARGS__)
#define BIND_ACTIONS(...) SCHEMA_EACH(SCHEMA_ACTION, __VA_ARGS__)
#define BIND_SIGNALS(...) SCHEMA_EACH(SCHEMA_SIGNAL, __VA_ARGS__)

#define SCHEMA_MEMBER(name) #name, &std::remove_cvref_t < decltype(*this)> ::name
#define SCHEMA_FIELD(name) schema.Field(SCHEMA_MEMBER(name));
#define SCHEMA_OPTIONAL_FIELD(name) schema.Field(SCHEMA_MEMBER(name), false);
#define SCHEMA_VALUE(name) schema.Value(SCHEMA_MEMBER(name));
#define SCHEMA_ACTION(name) schema.Action(SCHEMA_MEMBER(name));
#define SCHEMA_SIGNAL(name) schema.Signal(SCHEMA_MEMBER(name));

// Applies a macro to each of up to 64 arguments; every rescan unrolls one more.
#define SCHEMA_EACH(macro, ...) SCHEMA_SCAN_64(SCHEMA_FIRST(macro, __VA_ARGS__)) static_assert(true)
#define SCHEMA_FIRST(macro, first, ...) macro(first) __VA_OPT__(SCHEMA_REST SCHEMA_CALL(macro, __VA_ARGS__))
#define SCHEMA_REST() SCHEMA_FIRST
#define SCHEMA_CALL ()
#define SCHEMA_SCAN_64(...) SCHEMA_SCAN_16(SCHEMA_SCAN_16(SCHEMA_SCAN_16(SCHEMA_SCAN_16(__VA_ARGS__))))
#define SCHEMA_SCAN_16(...) SCHEMA_SCAN_4(SCHEMA_SCAN_4(SCHEMA_SCAN_4(SCHEMA_SCAN_4(__VA_ARGS__))))
#define SCHEMA_SCAN_4(...) SCHEMA_SCAN(SCHEMA_SCAN(SCHEMA_SCAN(SCHEMA_SCAN(__VA_ARGS__))))
#define SCHEMA_SCAN(...) __VA_ARGS__
