// Turns the tree into a draw list, and between changes of structure patches only what has moved.
#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/DrawList.h"

class Node;

class ScenePainter {
public:
    const DrawList& list() const { return _list; }

    void PaintAll(const std::vector<Node*>& layers);
    // Whether the frame has changed; empty when patching will not do and everything must be painted.
    std::optional<bool> Patch(Node& root);

private:
    // What a node's parents hand down to it.
    struct Inherited {
        Inherited Through(const Node& node) const;

        Rect clip = DrawList::kNoClip;
        float alpha = 1;
        bool grey = false;
    };
    static Inherited InheritedBy(const Node& node);

    bool PatchBelow(Node& node);
    // `firstQuad` is where the start of `list` lies in the frame.
    void Paint(Node& node, Inherited inherited, DrawList& list, size_t firstQuad);
    const MaterialPtr& GreyMaterial();

    DrawList _list, _patch;
    MaterialPtr _grey;
    uint64_t _materialRevision = 0;
    bool _metOtherLayer = false;
};
