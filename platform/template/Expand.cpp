// The first step from markup to blueprint: widgets, their parameters and slots, and styles.
#include <cctype>
#include <map>
#include <stdexcept>

#include "platform/assets/Assets.h"
#include "platform/template/Blueprint.h"
#include "platform/template/Template.h"
#include "platform/template/Theme.h"
#include "platform/ui/Register.h"

namespace {

constexpr std::string_view kParameterPrefix = "param.";
// These stop widgets that contain themselves.
constexpr int kDeepestNesting = 96;
constexpr int kMostElements = 20000;

using Arguments = std::map<std::string, std::string, std::less<>>;

// Several of these add up where others replace one another.
bool IsList(std::string_view attribute) { return attribute == "script" || attribute == "style" || attribute == "bind"; }

std::string Substitute(std::string_view text, const Arguments& arguments) {
    std::string result;
    for (size_t at = 0; at < text.size();) {
        size_t end = at + 1;
        while (text[at] == '$' && end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const auto argument = text[at] == '$' ? arguments.find(text.substr(at + 1, end - at - 1)) : arguments.end();
        result += argument == arguments.end() ? text.substr(at, end - at) : argument->second;
        at = end;
    }
    return result;
}

// One use of a widget: its definition with the arguments and the children of the place where it is used.
class WidgetUse {
public:
    WidgetUse(const Markup& definition, const Markup& use) : _definition(definition), _use(use) {
        for (const auto& [name, fallback] : definition.attributes)
            if (name.starts_with(kParameterPrefix)) {
                const std::string parameter = name.substr(kParameterPrefix.size());
                _arguments[parameter] = use.Get(parameter, fallback);
            }
    }

    Markup Build() {
        Markup root = Fill(_definition);
        root.place = _use.place;
        if (!_slotFilled) root.children.insert(root.children.end(), _use.children.begin(), _use.children.end());
        for (const auto& [name, value] : _use.attributes)
            if (!_arguments.contains(name)) root.Set(name, IsList(name) ? root.Get(name) + " " + value : value);
        return root;
    }

private:
    Markup Fill(const Markup& source) {
        Markup filled{.tag = source.tag, .place = PlaceOf(source)};
        for (const auto& [name, text] : source.attributes) {
            if (name.starts_with(kParameterPrefix) || name == "if" || name == "unless") continue;
            // An attribute that is only an empty argument is as good as not written.
            if (std::string value = Substitute(text, _arguments); !value.empty() || text.empty())
                filled.attributes.push_back({name, std::move(value)});
        }
        for (const Markup& child : source.children) {
            if (!Holds(child.Get("if", "true")) || Holds(child.Get("unless"))) continue;
            if (child.tag != "Slot") {
                filled.children.push_back(Fill(child));
            } else {
                filled.children.insert(filled.children.end(), _use.children.begin(), _use.children.end());
                _slotFilled = true;
            }
        }
        return filled;
    }

    // A mistake inside a widget usually lies with whoever uses it, so both places are named.
    std::string PlaceOf(const Markup& source) const {
        return _use.tag.empty() ? source.place : _use.place + " (" + source.place + ")";
    }

    bool Holds(std::string_view condition) const {
        const std::string value = Substitute(condition, _arguments);
        return !value.empty() && value != "false";
    }

    const Markup& _definition;
    const Markup& _use;
    Arguments _arguments;
    bool _slotFilled = false;
};

class Expander {
public:
    explicit Expander(const Theme& theme) : _theme(theme) {}

    void Expand(Markup& element, int depth) {
        if (depth > kDeepestNesting || ++_elements > kMostElements)
            throw std::runtime_error(element.place + ": a widget contains itself");
        if (const auto widget = FindWidget(element)) {
            const std::string name = element.Get("name", element.Find("bind") ? "" : element.tag);
            element = WidgetUse(widget->markup(), element).Build();
            if (!name.empty() && !element.Find("name")) element.Set("name", name);
            return Expand(element, depth + 1);
        }
        ApplyStyles(element);
        for (Markup& child : element.children)
            if (!IsData(child)) Expand(child, depth + 1);
    }

private:
    // Elements that are data for a component begin with a small letter.
    static bool IsData(const Markup& element) { return !std::isupper(static_cast<unsigned char>(element.tag[0])); }

    static std::shared_ptr<const Template> FindWidget(const Markup& element) {
        return IsBuiltInElement(element.tag) ? nullptr : Assets::Load<Template>("Widget/" + element.tag);
    }

    // What the element says holds over its styles, a later style over an earlier one, and any over its tag's own.
    void ApplyStyles(Markup& element) const {
        const std::string styles = element.Get("style");
        std::erase_if(element.attributes, [](const auto& attribute) { return attribute.name == "style"; });
        Markup styled;
        if (const Markup* style = _theme.FindStyle(element.tag)) styled.attributes = style->attributes;
        for (const auto name : SplitWords(styles)) {
            const Markup* style = _theme.FindStyle(name);
            if (!style) element.Report("unknown style \"" + std::string(name) + "\"");
            for (const auto& [attribute, value] : style ? style->attributes : decltype(style->attributes)())
                styled.Set(attribute, value);
        }
        for (const auto& [name, value] : element.attributes) styled.Set(name, value);
        element.attributes = std::move(styled.attributes);
    }

    const Theme& _theme;
    int _elements = 0;
};

}  // namespace

Markup Expand(const Markup& root, const Theme& theme) {
    // A widget that code makes directly takes the defaults of its parameters.
    Markup expanded = WidgetUse(root, Markup{.place = root.place}).Build();
    Expander(theme).Expand(expanded, 0);
    return expanded;
}
