// Opens, finds and closes screens, at most one of each class, and keeps their drawing order.
#pragma once

#include <map>
#include <string>

#include "framework/core/Params.h"
#include "framework/core/SingletonTemplate.h"
#include "platform/base/Event.h"

namespace Framework::UI {

class UIPanel;

class PanelManager : public SingletonTemplate<PanelManager> {
public:
    enum class EPanelLayer { Bottom, Normal, Popup, Message, Guide, Top };

    static constexpr const char* PANEL_PATH = "Panel/";
    static constexpr const char* PANEL_SUFFIX = ".xml";

    Event<std::string> onPanelOpen;

    // Makes the screen from its template unless it exists, puts it above the others of its layer and runs its OnOpen.
    // Empty when it has no template or has closed itself again.
    Handle<UIPanel> OpenPanel(const std::string& type, const Params& param = {});
    Handle<UIPanel> GetPanel(std::string_view type) const;
    bool IsOpen(std::string_view type) const;
    void ClosePanel(std::string_view type);
    // The template's path, or the empty text when the screen already exists.
    std::string GetPanelNeedLoadPath(const std::string& type) const;

    template <class T>
    Handle<T> OpenPanel(const Params& param = {}) {
        return static_cast<T*>(OpenPanel(ClassName(typeid(T)), param).get());
    }
    template <class T>
    Handle<T> GetPanel() const {
        return static_cast<T*>(GetPanel(ClassName(typeid(T))).get());
    }
    template <class T>
    bool IsOpen() const {
        return IsOpen(ClassName(typeid(T)));
    }
    template <class T>
    void ClosePanel() {
        ClosePanel(ClassName(typeid(T)));
    }
    template <class T>
    std::string GetPanelNeedLoadPath() const {
        return GetPanelNeedLoadPath(ClassName(typeid(T)));
    }

    void CloseAll();
    // Each open screen drops its subscriptions and makes them again, for when what it listens to was replaced.
    void ResubscribeAll();
    // True inside CloseAll, so that a screen can tell that from the player's own close.
    bool closingAll() const { return _closingAll; }
    // Back to front.
    std::vector<Handle<UIPanel>> livePanels() const;

    // For UIPanel's hooks.
    void AddPanel(UIPanel& panel);
    void RemovePanel(const UIPanel& panel);

private:
    void BringToFront(UIPanel& panel) const;

    std::map<std::string, Handle<UIPanel>, std::less<>> _cacheDict;
    bool _closingAll = false;
};

}  // namespace Framework::UI

using Framework::UI::PanelManager;
