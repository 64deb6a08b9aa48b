/*
 * Turns XML text into a tree of Markup values that own their strings, so nothing points into the
 * pugixml document once Parse returns. Parse loads the text, then a Reader copies the elements
 * depth first and gives each one its file and line. That line is counted forward through the text,
 * which ties the Reader to document order.
 */
#include "platform/template/Markup.h"

#include <pugixml.hpp>
#include <stdexcept>

#include "platform/base/Log.h"

namespace {

constexpr int kDeepestNesting = 64;

class Reader {
public:
    Reader(std::string_view text, const std::string& file) : _text(text), _file(file) {}

    // Offsets come in ascending order.
    std::string PlaceOf(ptrdiff_t offset) {
        // Resumes where the previous call stopped, so a whole parse scans the text only once. Read
        // asks for an element's place before it descends, which keeps the offsets ascending.
        for (; _counted < offset && _counted < std::ssize(_text); ++_counted) _line += _text[_counted] == '\n';
        return _file + ":" + ToText(_line);
    }

    Markup Read(const pugi::xml_node& element, int depth) {
        Markup markup{.tag = element.name(), .place = PlaceOf(element.offset_debug())};
        // The root has depth 0, so 65 levels pass and the next one throws. This bounds the
        // recursion below.
        if (depth > kDeepestNesting) throw std::runtime_error(markup.place + ": nested too deeply");
        for (const auto& attribute : element.attributes())
            markup.attributes.push_back({attribute.name(), attribute.value()});
        // Only elements become children; text between the tags is dropped.
        for (const auto& child : element.children())
            if (child.type() == pugi::node_element) markup.children.push_back(Read(child, depth + 1));
        return markup;
    }

private:
    std::string_view _text;
    const std::string& _file;
    ptrdiff_t _counted = 0;
    int _line = 1;
};

}  // namespace

Markup Markup::Parse(std::string_view text, const std::string& file) {
    Reader reader(text, file);
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw std::runtime_error(reader.PlaceOf(result.offset) + ": " + result.description());
    return reader.Read(document.document_element(), 0);
}

const std::string* Markup::Find(std::string_view name) const {
    for (const Attribute& attribute : attributes)
        if (attribute.name == name) return &attribute.value;
    return nullptr;
}

std::string Markup::Get(std::string_view name, std::string fallback) const {
    const std::string* value = Find(name);
    return value ? *value : std::move(fallback);
}

void Markup::Set(const std::string& name, std::string value) {
    for (Attribute& attribute : attributes)
        if (attribute.name == name) return attribute.value.swap(value);
    attributes.push_back({name, std::move(value)});
}

void Markup::Report(std::string_view mistake) const { Log::Error("{0}: {1}", place, mistake); }
