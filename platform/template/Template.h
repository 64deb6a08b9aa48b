// An XML description of a tree of nodes, parsed once and instantiated many times. See docs/TEMPLATES.md.
#pragma once

#include <memory>

#include "platform/scene/Node.h"
#include "platform/template/Markup.h"

struct AssetData;

class Template {
public:
    static std::shared_ptr<const Template> Decode(const AssetData& data);
    // Throws, naming `file` and the line, when `xml` is not well-formed.
    static std::shared_ptr<const Template> Parse(std::string_view xml, const std::string& file);

    // A new last child of `parent` (or of the scene's root), with its fields bound and its creation hooks run.
    Node& Instantiate(Node* parent = nullptr) const;

    const Markup& markup() const { return _markup; }

private:
    Markup _markup;
    mutable std::shared_ptr<const Blueprint> _blueprint;  // compiled on first use: a widget may never be made alone
};

// Another node as its template describes `original`, such as a further item of a list. What code has since done to
// `original` is not copied. Its controls can call actions of the scripts above `parent`.
Node& Instantiate(const Node& original, Node& parent);
