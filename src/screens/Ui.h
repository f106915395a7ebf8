// Builders for screen content: widgets with the app's look, named as the naming contract asks
// (a component field's object carries the field's name; a button the operation it calls).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Scroller.h"
#include "screens/Theme.h"

namespace varenda::screens::ui {

/// The full-screen background of a screen.
GameObject& Background(Scene& scene, Color color = screens::theme::kBackground);
GameObject& Panel(Scene& scene, std::string name, GameObject* parent, Rect rect, Color color,
                  WidgetShape shape = WidgetShape::Rounded);
GameObject& Label(Scene& scene, std::string name, GameObject* parent, Rect rect, std::string text,
                  float fontSize = screens::theme::kBodySize, Color color = screens::theme::kText, TextAlign align = TextAlign::Center);
/// The clip every button plays when pressed, through the screen's object `kSomDosBotoes`.
inline constexpr const char* kToque = "toque";
inline constexpr const char* kSomDosBotoes = "SomDosBotoes";
/// The sound source of the screen's buttons, made with the first of them.
AudioSource& SomDosBotoes(Scene& scene);

/// A button; its caption takes the ink that reads on `fill` unless `text` is given. A press
/// plays the tap sound before its handler.
GameObject& Button(Scene& scene, std::string name, GameObject* parent, Rect rect, std::string caption,
                   std::function<void()> onClick, Color fill = screens::theme::kNeutralButton,
                   std::optional<Color> text = std::nullopt, float fontSize = screens::theme::kButtonSize);
/// A step of a count control "− n +": a round button with the minus sign or the plus, the same
/// on every screen; `fill` is the plus's colour (the minus is always neutral).
GameObject& StepButton(Scene& scene, std::string name, GameObject* parent, Rect rect, bool plus,
                       std::function<void()> onClick, Color fill = screens::theme::kNeutralButton);
GameObject& Image(Scene& scene, std::string name, GameObject* parent, Rect rect, Color color,
                  WidgetShape shape = WidgetShape::Rectangle);
/// How a slider's value moves: freely, or in whole steps of 1.
enum class SliderSteps { Free, Whole };
GameObject& Slider(Scene& scene, std::string name, GameObject* parent, Rect rect, float min, float max, float value,
                   SliderSteps steps, Color color = screens::theme::kAccent);
/// Whether an input field holds one line or several.
enum class FieldLines { One, Several };
GameObject& InputField(Scene& scene, std::string name, GameObject* parent, Rect rect, std::string placeholder,
                       int maxLength = 0, FieldLines lines = FieldLines::One);

/// A window onto content that may be taller than it: a clear panel that cuts what it holds at
/// its edges and scrolls it as a phone does. A finger drags the content by pixels, a flick or
/// the wheel throws it on, it slows to rest and stops at either end. The content goes in as its
/// children; how far down they reach is how far it scrolls (nothing, while it all fits).
GameObject& ScrollBox(Scene& scene, std::string name, GameObject* parent, Rect rect);

/// What scrolls a ScrollBox, on the box's object; buttons that move the content by a step use it.
class Rolagem : public Component {
public:
    Scroller& Rolador() { return rolador_; }
    const Scroller& Rolador() const { return rolador_; }
    void Update() override;

private:
    Scroller rolador_;
};

/// The "−" and "+" beside a size slider answer while the slider does, and dim with it once
/// the draw has locked it.
class PassosDoSlider : public Component {
public:
    PassosDoSlider(const GameObject& slider, GameObject& menos, GameObject& mais)
        : slider_(slider), menos_(menos), mais_(mais) {}
    void Update() override;

private:
    const GameObject& slider_;
    GameObject& menos_;
    GameObject& mais_;
};

/// The smallest side of anything a finger presses (unit: canvas pixel).
inline constexpr float kTouchSize = 88;

/// How much taller than 1280 this screen's canvas is (unit: canvas pixel): the room a phone
/// longer than 16:9 adds, which each screen shares among its content and bottom bands.
inline float ExtraHeight(const Scene& scene) { return scene.CanvasHeight() - kCanvasHeight; }
/// `r` moved `dy` down: a bottom band's place on a taller canvas.
constexpr Rect Lowered(Rect r, float dy) { return {r.x, r.y + dy, r.w, r.h}; }
/// The side of a key of a number board (unit: canvas pixel): ten of them and their gaps fit
/// across the canvas.
inline constexpr float kKeySize = 64;

/// The title bar of a screen: a coloured band with the screen's caption, named "BarraTitulo".
GameObject& TitleBar(Scene& scene, const std::string& caption, Color color);

/// The ink of the screen's title bar caption (the light text where the screen has no bar).
Color TitleInk(const Scene& scene);

/// A round button in a corner of the title bar (`left` or right), a tint of the bar's ink
/// behind a caption in that ink.
enum class Corner { Left, Right };
GameObject& TitleBarButton(Scene& scene, std::string name, GameObject* parent, Corner corner, std::string caption,
                           std::function<void()> onClick);

/// A button that produces the back input, for users without a back key; named "Voltar".
GameObject& BackButton(Scene& scene, GameObject* parent = nullptr);

/// A button in the title bar's right corner that shares a picture of the screen; named
/// "ShareThis", with the component on an object "SocialShare".
GameObject& ShareButton(Scene& scene, GameObject* parent = nullptr);

/// A modal panel: a dim layer over the whole screen, drawn above every other widget of the
/// screen whatever the order they were made in, that takes every press while it is shown. What
/// it shows (a card, its buttons) goes inside it. Starts hidden.
GameObject& ModalPanel(Scene& scene, std::string name);

/// A modal confirmation: a modal panel holding a card with a question and two buttons; the
/// question's label is named `name` + "Pergunta". Starts hidden. The yes and no buttons are
/// named `yesName` and `noName`.
GameObject& Confirmation(Scene& scene, std::string name, const std::string& question, std::string yesName,
                         std::string yesCaption, std::function<void()> onYes, std::string noName,
                         std::string noCaption, std::function<void()> onNo);

/// Calls an operation once, when the screen starts, as a screen's content may wire one.
class AoIniciar : public Component {
public:
    explicit AoIniciar(std::function<void()> operation) : operation_(std::move(operation)) {}
    void Start() override { operation_(); }

private:
    std::function<void()> operation_;
};

}  // namespace varenda::screens::ui
