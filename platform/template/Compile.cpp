// The second step from markup to blueprint: components, values, fields and actions.
#include <set>
#include <stdexcept>

#include "platform/template/Blueprint.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Markup.h"
#include "platform/template/Placement.h"
#include "platform/ui/Register.h"

namespace {

// Ends the current step; Reported catches it and logs the mistake at the element.
[[noreturn]] void Fail(const std::string& mistake) { throw std::invalid_argument(mistake); }

template <class Info>
const Info* FindNamed(const std::vector<Info>& infos, std::string_view name) {
    const auto found = std::find_if(infos.begin(), infos.end(), [&](const Info& info) { return info.name == name; });
    return found == infos.end() ? nullptr : &*found;
}

// Compiles one element. It lives while its children are compiled, and they reach its fields and actions through it.
class Compiler {
public:
    // Keeps references only, so the markup, the theme and the parent compiler must outlive this
    // one.
    Compiler(const Markup& element, const Theme& theme, Compiler* parent)
        : _element(element), _theme(theme), _parent(parent) {}

    // The order matters. Attributes are looked up in the parts, so those come first. Children
    // search the parts of this element and mark its fields as bound, so they come after the parts
    // are complete and before unbound fields are reported.
    std::shared_ptr<const Blueprint> Compile() {
        AddParts();
        Reported([&] { ReadPlacement(_element, _theme, *_blueprint); });
        for (const Markup::Attribute& attribute : _element.attributes)
            Reported([&] { ReadAttribute(attribute.name, attribute.value); });
        for (const Markup& child : _element.children) ReadChild(child);
        ReportUnboundFields();
        return _blueprint;
    }

private:
    template <class Step>
    void Reported(Step step) const {
        // A step is the placement, one attribute or one data child. A mistake drops the rest of
        // that step: in a list of calls, those before the bad one stay connected and those after
        // it are not reached.
        try {
            step();
        } catch (const std::exception& mistake) {
            _element.Report(mistake.what());
        }
    }

    void AddPart(std::string_view className) {
        const ComponentClass* type = ComponentClass::Find(className);
        // The element is still built, only without this part.
        if (!type) return _element.Report(Format("unknown script \"{0}\"", className));
        _blueprint->parts.push_back({type});
    }

    void AddParts() {
        // An unknown tag is treated like a plain node from here on, so its scripts and children
        // are compiled too.
        if (!IsBuiltInElement(_element.tag))
            _element.Report(Format("unknown element <{0}>", _element.tag));
        else if (_element.tag != "Node")
            AddPart(_element.tag);
        // Any element can have a picture behind its children.
        if (_element.Find("sprite") && _element.tag != "Image" && _element.tag != "Label") AddPart("Image");
        const std::string scripts = _element.Get("script");
        // Scripts go in last, behind the built-in parts; ReadAttribute counts on this when it
        // searches backwards.
        for (const auto script : SplitWords(scripts)) AddPart(script);
    }

    void ReadAttribute(const std::string& name, const std::string& text) {
        // AddParts and ReadPlacement have dealt with these; without this line they would be
        // reported as unknown.
        if (name == "script" || IsPlacementAttribute(name)) return;
        if (name == "bind" || name == "bindSelf") {
            // "bind" starts the search at the parent, "bindSelf" at this element.
            for (const auto field : SplitWords(text)) Bind(field, name == "bind" ? 1 : 0);
            return;
        }
        // A script's own meaning of a name holds over that of the element's built-in part.
        for (size_t index = _blueprint->parts.size(); index-- > 0;) {
            Blueprint::Part& part = _blueprint->parts[index];
            // Within one part a value takes precedence over a signal of the same name.
            if (const auto* value = FindNamed(part.type->schema().values, name))
                return part.setters.push_back(value->parse(text, _theme));
            if (const auto* signal = FindNamed(part.type->schema().signals, name)) {
                for (const auto call : SplitWords(text)) Connect(index, *signal, call);
                return;
            }
        }
        Fail(Format("unknown attribute \"{0}\" of <{1}>", name, _element.tag));
    }

    void ReadChild(const Markup& child) {
        // A child whose tag a part knows as data becomes a setter of that part and gets no
        // blueprint of its own. The first such part takes it, here in forward order.
        for (Blueprint::Part& part : _blueprint->parts)
            if (const auto* data = FindNamed(part.type->schema().elements, child.tag))
                return Reported([&] { part.setters.push_back(data->parse(child, _theme)); });
        _blueprint->children.push_back(Compiler(child, _theme, this).Compile());
    }

    // The nearest part, `levelsUp` or more above, that `wanted` takes. `name` may be "Class.name" to pick the class.
    template <class Wanted>
    std::optional<Blueprint::PartRef> FindPart(std::string_view name, size_t levelsUp, Wanted wanted) {
        // Without a dot, `dot + 1` below wraps to 0 and the whole name is used. "Tabs.content" has
        // its dot at 4, giving the class "Tabs" and the name "content".
        const size_t dot = name.find('.');
        size_t level = 0;
        // Levels below `levelsUp` are still counted but not searched, so the resulting level is
        // the true distance from this element.
        for (Compiler* scope = this; scope; scope = scope->_parent, ++level)
            for (size_t index = 0; level >= levelsUp && index < scope->_blueprint->parts.size(); ++index) {
                const ComponentClass* type = scope->_blueprint->parts[index].type;
                if (dot != std::string_view::npos && type->name() != name.substr(0, dot)) continue;
                if (wanted(*scope, type->schema(), name.substr(dot + 1))) return Blueprint::PartRef{level, index, type};
            }
        return std::nullopt;
    }

    void Bind(std::string_view name, size_t levelsUp) {
        const Schema::FieldInfo* field = nullptr;
        const auto owner = FindPart(name, levelsUp, [&](Compiler& scope, const Schema& schema, std::string_view plain) {
            field = FindNamed(schema.fields, plain);
            // The field is marked in the element that owns it. One that is already taken is passed
            // over and the search goes on upwards, while a list field can be bound many times.
            return field && (scope._boundFields.insert(field).second || field->isList);
        });
        if (!owner) Fail(Format("no script above has a free field \"{0}\"", name));
        const auto fits = [&](const Blueprint::Part& part) { return field->accepts(part.type->sample()); };
        // A field without `accepts` takes any element. Otherwise one part of this element has to
        // fit, judged by the sample of its class.
        if (field->accepts && std::none_of(_blueprint->parts.begin(), _blueprint->parts.end(), fits))
            Fail(Format("{0}.{1} wants a component that this <{2}> lacks", owner->type->name(), field->name,
                        _element.tag));
        _blueprint->bindings.push_back({*owner, field});
        // An element without a name is called after the first field it is bound to above:
        // bind="title header" names it "title". Fields bound with "bindSelf" don't count.
        if (levelsUp > 0 && !_element.Find("name") && !std::exchange(_namedAfterField, true))
            _blueprint->name = field->name;
    }

    // `call` is "OnClose" or "OnTab(2)".
    void Connect(size_t source, const Schema::SignalInfo& signal, std::string_view call) {
        std::optional<int> argument;
        if (const size_t open = call.find('('); open != std::string_view::npos && call.ends_with(')')) {
            // For "OnTab(2)" the bracket is at 5 and the size is 8, so one character from 6 is
            // parsed: "2". The call is then cut to "OnTab".
            argument = ParseValue<int>(call.substr(open + 1, call.size() - open - 2), _theme);
            call = call.substr(0, open);
        }
        const Schema::ActionInfo* action = nullptr;
        const auto target = FindPart(call, 0, [&](Compiler&, const Schema& schema, std::string_view plain) {
            // `action` is left at the last lookup, which is the match whenever a target is found.
            return (action = FindNamed(schema.actions, plain)) != nullptr;
        });
        if (!target) Fail(Format("unknown action \"{0}\"", call));
        // Both variants list their parameter types in the same order: none, int, bool, ...
        const size_t takes = action->method.index();
        // With a written argument the action must take an int or a bool, whatever the signal
        // carries. Without one it takes nothing or the signal's own type: a bool signal, index 2,
        // fits actions of index 0 and 2 but not 1.
        const bool fits = argument ? takes == 1 || takes == 2 : takes == 0 || takes == signal.event.index();
        if (!fits) Fail(Format("the action \"{0}\" does not take what {1} gives it", call, signal.name));
        _blueprint->connections.push_back({source, &signal, *target, action, argument});
    }

    void ReportUnboundFields() const {
        for (const Blueprint::Part& part : _blueprint->parts)
            for (const Schema::FieldInfo& field : part.type->schema().fields)
                if (field.required && !_boundFields.contains(&field))
                    _element.Report(Format("unbound field {0}.{1}", part.type->name(), field.name));
    }

    const Markup& _element;
    const Theme& _theme;
    Compiler* _parent;
    std::shared_ptr<Blueprint> _blueprint = std::make_shared<Blueprint>();
    // Filled by this element's own bindings and by those of its descendants.
    std::set<const Schema::FieldInfo*> _boundFields;
    bool _namedAfterField = false;
};

}  // namespace

std::shared_ptr<const Blueprint> Compile(const Markup& expanded, const Theme& theme) {
    // Comes first because AddPart finds classes by name in the registry.
    RegisterPlatformComponents();
    return Compiler(expanded, theme, nullptr).Compile();
}
