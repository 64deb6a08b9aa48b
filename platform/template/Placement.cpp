/*
 * Fills in the part of a Blueprint that every element shares, from the element's attributes.
 * ReadPlacement parses them in a fixed order, because later ones refine or overwrite what earlier
 * ones set: anchor before pivot, and margin after anchor, position and size. The anchor table
 * serves both ReadAnchor and ParseAlignment.
 */
#include "platform/template/Placement.h"

#include "platform/template/Blueprint.h"
#include "platform/template/Markup.h"

namespace {

// The same names that ReadPlacement reads. One that is added there must be added here too, or
// IsPlacementAttribute will not recognise it.
constexpr std::string_view kAttributes[] = {
    "name",   "active", "anchor", "pivot", "pos",  "size",  "width", "height",         "margin",    "scale",
    "rotate", "alpha",  "solid",  "clip",  "grey", "float", "grow",  "blocksRaycasts", "sceneLayer"};

struct NamedAnchor {
    std::string_view name;
    Vec2 min, max;
};
// Shares of the parent, with y growing upward, so top is 1. Equal min and max make a point; where
// they differ, the node stretches on that axis.
constexpr NamedAnchor kAnchors[] = {{"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
                                    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
                                    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
                                    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
                                    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
                                    {"fill-x", {0, 0.5f}, {1, 0.5f}},       {"fill-y", {0.5f, 0}, {0.5f, 1}},
                                    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
                                    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}}};

// A named anchor also puts the pivot on that side, so that `pos` is the distance between the two edges.
void ReadAnchor(std::string_view text, const Theme& theme, Blueprint& node) {
    for (const NamedAnchor& anchor : kAnchors) {
        if (anchor.name != text) continue;
        node.anchorMin = anchor.min;
        node.anchorMax = anchor.max;
        // For "fill-top" this is the middle of (0, 1) and (1, 1), so the pivot becomes (0.5, 1).
        node.pivot = (anchor.min + anchor.max) * 0.5f;
        return;
    }
    // An anchor written as numbers is a single point and leaves the pivot as it was.
    node.anchorMin = node.anchorMax = ParseValue<Vec2>(text, theme);
}

// On an axis that stretches with the parent, the margins decide both length and place.
void ApplyMargin(const Insets& margin, Blueprint& node) {
    const Vec2 before{margin.left, margin.bottom};
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (node.anchorMin[axis] == node.anchorMax[axis]) continue;
        // Replaces a size written for this axis, while `pos` is kept and added to. With a left
        // margin of 10, a horizontal total of 40 and a pivot of 0.5, the length is 40 less than
        // the parent's and the position moves by 10 - 40 * 0.5 = -10.
        node.sizeDelta[axis] = -margin.total()[axis];
        node.position[axis] += before[axis] - margin.total()[axis] * node.pivot[axis];
    }
}

}  // namespace

Vec2 ParseAlignment(std::string_view name) {
    for (const NamedAnchor& anchor : kAnchors)
        if (anchor.name == name && anchor.min == anchor.max) return anchor.min;
    throw std::invalid_argument(Format("\"{0}\" is not an alignment such as top-left, left or center", name));
}

bool IsPlacementAttribute(std::string_view name) {
    return std::find(std::begin(kAttributes), std::end(kAttributes), name) != std::end(kAttributes);
}

void ReadPlacement(const Markup& element, const Theme& theme, Blueprint& node) {
    const auto read = [&](std::string_view name, auto& value) {
        const std::string* text = element.Find(name);
        if (text) ParseInto(value, *text, theme);
        return text != nullptr;
    };
    node.name = element.Get("name", element.tag);
    read("sceneLayer", node.layer);
    read("active", node.active);
    read("alpha", node.alpha);
    read("solid", node.solid);
    read("clip", node.clips);
    read("grey", node.grey);
    read("blocksRaycasts", node.blocksRaycasts);

    if (const std::string* anchor = element.Find("anchor")) ReadAnchor(*anchor, theme, node);
    read("pivot", node.pivot);
    read("pos", node.position);
    read("scale", node.scale);
    read("rotate", node.rotation);
    const bool sized = read("size", node.sizeDelta);
    // The read has to stand first: behind `!sized` it would be skipped whenever `size` is present.
    // As it is, size="100 50" with width="80" gives 80 by 50. An axis fits its content only if
    // neither attribute sets it.
    node.layoutHints.fits[kHorizontal] = !read("width", node.sizeDelta.x) && !sized;
    node.layoutHints.fits[kVertical] = !read("height", node.sizeDelta.y) && !sized;
    Insets margin;
    read("margin", margin);
    ApplyMargin(margin, node);

    read("float", node.layoutHints.floats);
    read("grow", node.layoutHints.grow);
    node.layoutHints.scale = std::abs(node.scale.y);
}
