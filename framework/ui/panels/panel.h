#pragma once

#include <functional>
#include <string>

#include "engine/input/keyboard.h"
#include "engine/scene/node.h"
#include "framework/core/dialog_config.h"
#include "framework/core/kpx.h"
#include "framework/ui/panels/functions_base.h"

namespace ombrila {

class KPXButton;
class KPXCounter;
class KPXData;
class KPXTabBarProvider;
class KPXTabButtonScript;
class OpacityGroup;

enum class KPXPanelState { Idle, Showing, Closing };

using OnClosePanel = std::function<void(KPXButtonType)>;

/// A screen, dialog, overlay or tab page. It is prepared once, then shown and hidden any number of
/// times. There is no stack of panels: the order among siblings decides what is in front.
class KPXGuiPanelInterface : public KPXFunctionsBase {
public:
    enum class Animation {
        Custom = -1,
        None = 0,
        FadeIn = 10,
        FromTop,
        FromBottom,
        ScaleIn,
        FromLeft,
        FromRight,
        FadeOut = 30,
        ToTop,
        ToBottom,
        ToLeft,
        ToRight,
        ScaleOut,
    };

    /// The child of this name is the part that the animations move. It rests at the screen's centre.
    static constexpr const char* kMainPanelName = "MainUIPanel";

    KPXTabBarProvider* tabBar = nullptr;
    /// The subclass gives it its action.
    KPXButton* btnClose = nullptr;
    /// The shortest that a show or an animated hide takes, in milliseconds.
    int animationMinTime = 20;

    /// The registered panel of that name, else a new, prepared and inactive one from the template
    /// of that name. Null, with an error in the log, when it cannot be made.
    template <class T>
    static T* create(const std::string& customName, std::function<void(T&)> init = {}) {
        return KPX::create<T>("", customName, std::move(init));
    }
    /// The same, named after its class.
    template <class T>
    static T* create(std::function<void(T&)> init = {}) {
        return create<T>(typeName(typeid(T)), std::move(init));
    }

    void prepare();
    void destroyUI();

    KPXPanelState getPanelState() const { return panelState; }
    bool isWorking() const { return panelState != KPXPanelState::Idle; }
    TweenId AnimID() { return uniqueAnimID.get(); }

    /// Ignored while the panel is showing. One that is closing first ends its exit at once, and
    /// its result still goes to its own opener. One that is visible already is only refreshed and
    /// reordered, without animation or callbacks.
    virtual KPXGuiPanelInterface& onShow() { return _onShow(true); }
    virtual KPXGuiPanelInterface& onShowAsBack() { return _onShow(false); }
    /// Hides at once, without a result.
    virtual bool onHide();

    /// These four hide with the exit animation. Unless the panel is idle they return false and do
    /// nothing at all. The last three then give the close callback their result.
    bool onHideWithAnim(Action closedWindow = {}, const Action& beforeAnimation = {});
    bool onOK() { return closeWith(KPXButtonType::DialogOK, {}); }
    bool onNO() { return closeWith(KPXButtonType::DialogCancel, {}); }
    bool onClose(const Action& beforeClose = {}) {
        return closeWith(KPXButtonType::DialogClose, beforeClose);
    }
    void callOnHideDelegate(KPXButtonType result);

    /// The close callback; kept until replaced.
    KPXGuiPanelInterface& setDelegate(OnClosePanel callback);
    /// Runs once, shortly after a show starts.
    KPXGuiPanelInterface& onShowLateUpdateDelegate(Action callback);
    /// Runs at the end of every entry animation; kept until replaced.
    KPXGuiPanelInterface& onShowEndAnimationDelegate(Action callback);

    KPXGuiPanelInterface& overrideInAnimation(Animation inAnimation, float time);
    KPXGuiPanelInterface& overrideOutAnimation(Animation outAnimation, float time);
    /// For the next show or hide only.
    KPXGuiPanelInterface& disableAnimation();
    void setAnimationAsFullScreen();

    KPXGuiPanelInterface& bringToFront();
    KPXGuiPanelInterface& bringToBack();

    /// Shows the panel on that page. One that is visible already keeps its page.
    KPXGuiPanelInterface& openTab(int position);
    int getOpenedTab() const;
    KPXGuiPanelInterface* getTab(int id) const;
    KPXTabButtonScript* getTabButtonAt(int id) const;
    KPXGuiPanelInterface* getParent() const { return tabParent; }

    /// Sets the texts: at the end of the preparation, and whenever the language changes.
    virtual void onLocalize() {}
    virtual void updateTitle(int /*tabPos*/) {}
    virtual KPXCounter* getCounterWithID(int /*id*/) { return nullptr; }

    static void runOnMain(Action action);
    void runOnThread(Action action);
    static bool GetKey(Key key);

protected:
    /// The first and the last hook of the preparation.
    virtual void onAwake(KPXData& /*data*/) {}
    virtual void onAwakeInside() {}
    /// At every show, and shortly after one that made the panel visible.
    virtual void onShowUpdate() {}
    virtual void onShowLateUpdate() {}
    /// Start the subclass's own entry and exit animations, and return their milliseconds.
    virtual int onAnimation() { return 0; }
    virtual int onAnimationHide() { return 0; }
    virtual int onCustomAnimationStart(Node& /*mainUIPanel*/, float /*time*/, int /*width*/, int /*height*/) {
        return 0;
    }

    /// An override must call this one.
    void whenDisabled() override;

    KPXPanelState panelState = KPXPanelState::Idle;
    int lastOpenedTab = 0;
    Node* mainUIPanel = nullptr;
    OpacityGroup* canvasMainGroup = nullptr;
    bool noAnimations = false;
    Animation showAnimation = Animation::None;
    Animation hideAnimation = Animation::None;
    float showAnimationTime = 0.35f;
    float hideAnimationTime = 0.1f;
    OnClosePanel delegateOnClosePanel;

private:
    KPXGuiPanelInterface& _onShow(bool asFront);
    void prepareTabs();
    void reorder(bool asFront);
    void beginEntry();
    bool closeWith(KPXButtonType result, const Action& beforeClose);
    void hideNow();
    void settle();

    int _playAnimation(Animation id, float time);
    void resetPanelPosition();
    void playFade(float from, float to, float time);
    void undoExitAnimation();

    bool wasAlreadyCreated = false;
    KPXGuiPanelInterface* tabParent = nullptr;
    LazyAnimID uniqueAnimID;
    Action delegateOnShowLateUpdate;
    Action delegateOnFinishShowAnimation;
    /// Tells the end of an animated hide whether the panel was shown again in the meantime.
    int showCount = 0;
};

class VelqoPanel : public KPXGuiPanelInterface {};

template <class T>
T* KPX::create(const std::string& pathForObject, const std::string& customName,
               const std::function<void(T&)>& initDelegate) {
    const PanelOf panelOf = [](const Node& node) -> KPXGuiPanelInterface* { return node.get<T>(); };
    return static_cast<T*>(createPanel(pathForObject, customName, panelOf, [&](KPXGuiPanelInterface& panel) {
        if (initDelegate) initDelegate(static_cast<T&>(panel));
    }));
}

}  // namespace ombrila
