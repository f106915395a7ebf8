// Builders for screen content.
#include "screens/Ui.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Modal.h"
#include "social/SocialShare.h"

namespace varenda::screens::ui {

// The layer is changed on the finished panel because Panel has no parameter for it; the other
// builders below adjust their widgets through the returned object in the same way.
GameObject& Background(Scene& scene, Color color) {
    GameObject& o = Panel(scene, "Fundo", nullptr, scene.CanvasArea(), color, WidgetShape::Rectangle);
    o.GetWidget().layer = WidgetLayer::Backdrop;  // a screen's 3D objects show in front of it
    return o;
}

GameObject& Panel(Scene& scene, std::string name, GameObject* parent, Rect rect, Color color, WidgetShape shape) {
    GameObject& o = scene.Create(std::move(name), parent);
    Widget& w = o.AddWidget(WidgetKind::Panel, rect);
    w.color = color;
    w.shape = shape;
    return o;
}

GameObject& Label(Scene& scene, std::string name, GameObject* parent, Rect rect, std::string text, float fontSize,
                  Color color, TextAlign align) {
    GameObject& o = scene.Create(std::move(name), parent);
    Widget& w = o.AddWidget(WidgetKind::Label, rect);
    w.text = std::move(text);
    w.fontSize = fontSize;
    w.color = color;
    w.align = align;
    return o;
}

// Looks the object up by name and fills in what is missing: it creates the object if none is
// found, then adds a source if the object has none. Later calls find both in place, so the buttons
// of one scene share a single source.
AudioSource& SomDosBotoes(Scene& scene) {
    GameObject* fonte = scene.Find(kSomDosBotoes);
    if (!fonte) fonte = &scene.Create(kSomDosBotoes);
    if (AudioSource* som = fonte->GetComponent<AudioSource>()) return *som;
    return fonte->AddComponent<AudioSource>();
}

GameObject& Button(Scene& scene, std::string name, GameObject* parent, Rect rect, std::string caption,
                   std::function<void()> onClick, Color fill, std::optional<Color> text, float fontSize) {
    // Fetched before the button is made, and held by reference in the press handler below, so the
    // source must live as long as the button does.
    AudioSource& som = SomDosBotoes(scene);
    GameObject& o = scene.Create(std::move(name), parent);
    Widget& w = o.AddWidget(WidgetKind::Button, rect);
    w.text = std::move(caption);
    w.color = fill;
    // InkOn compares both inks with the fill: on the gold accent the light text reaches under 2 to
    // 1 and the dark text over 10 to 1, so dark is chosen. It ignores alpha, so a nearly clear
    // fill needs its ink given explicitly.
    w.textColor = text.value_or(screens::theme::InkOn(fill));
    w.fontSize = fontSize;
    w.shape = WidgetShape::Rounded;
    // Every press answers with a tick first, whatever the press then does.
    w.onClick.push_back([&som] { som.PlayOneShot(SoundClip{std::string(kToque)}, 0.35f); });
    // An empty handler is left out, since calling an empty std::function throws. A caller may pass
    // nullptr and push its handlers afterwards, as the tabs of the last-games screen do; they
    // still run after the tick.
    if (onClick) w.onClick.push_back(std::move(onClick));
    return o;
}

GameObject& StepButton(Scene& scene, std::string name, GameObject* parent, Rect rect, bool plus,
                       std::function<void()> onClick, Color fill) {
    GameObject& b = Button(scene, std::move(name), parent, rect, plus ? "+" : "−", std::move(onClick),
                           plus ? fill : screens::theme::kNeutralButton, std::nullopt, screens::theme::kHeadingSize);
    // Replaces the rounded shape that Button has set.
    b.GetWidget().shape = WidgetShape::Circle;
    return b;
}

GameObject& ScrollBox(Scene& scene, std::string name, GameObject* parent, Rect rect) {
    GameObject& box = Panel(scene, std::move(name), parent, rect, Color::Clear(), WidgetShape::Rectangle);
    box.GetWidget().clipsChildren = true;
    // The component works on the widget of its own object, so it is added after Panel has made
    // that widget.
    box.AddComponent<Rolagem>();
    return box;
}

// The content is measured again on each update, so children that are added, resized, shown or
// hidden later change the scroll range without any call from the screen.
void Rolagem::Update() {
    GameObject& box = gameObject();
    Widget& w = box.GetWidget();
    if (!box.ActiveInHierarchy()) {
        // Hidden (a page behind its tab), it answers nothing, but still sees each drag end.
        rolador_.Follow(engine().GetInput(), Rect{}, engine().GetTime().deltaTime, false);
        return;
    }
    float bottom = 0;
    // Only direct children that are switched on and have a widget count; their rects are relative
    // to the box. Content nested deeper must lie within its card's rect to be reached.
    for (const GameObject* child : box.Children())
        if (child->ActiveSelf() && child->HasWidget())
            bottom = std::max(bottom, child->GetWidget().rect.y + child->GetWidget().rect.h);
    // The limit is what lies below the box's lower edge: cards reaching down to 900 in a box 760
    // high give 140. Content that fits gives zero or less, and an empty box gives minus its own
    // height.
    rolador_.SetLimit(bottom - w.rect.h);
    // Beneath a panel that takes every press, the box lets the finger and the wheel alone.
    rolador_.Follow(engine().GetInput(), box.CanvasRect(), engine().GetTime().deltaTime, !CoveringModal(box));
    // Copied after Follow, so the widget gets the offset of this update and not the previous one.
    w.scrollY = rolador_.Offset();
}

// The state is copied one way, from the slider to both buttons, on each update. To disable the
// buttons, disable the slider: a value set on them directly is overwritten.
void PassosDoSlider::Update() {
    const bool ativo = slider_.GetWidget().interactable;
    menos_.GetWidget().interactable = ativo;
    mais_.GetWidget().interactable = ativo;
}

GameObject& Image(Scene& scene, std::string name, GameObject* parent, Rect rect, Color color, WidgetShape shape) {
    GameObject& o = scene.Create(std::move(name), parent);
    Widget& w = o.AddWidget(WidgetKind::Image, rect);
    w.color = color;
    w.shape = shape;
    return o;
}

GameObject& Slider(Scene& scene, std::string name, GameObject* parent, Rect rect, float min, float max, float value,
                   SliderSteps steps, Color color) {
    GameObject& o = scene.Create(std::move(name), parent);
    Widget& w = o.AddWidget(WidgetKind::Slider, rect);
    w.minValue = min;
    w.maxValue = max;
    // The starting value is stored as given, with no clamping here, so the caller keeps it between
    // min and max.
    w.value = value;
    w.wholeNumbers = steps == SliderSteps::Whole;
    w.color = color;
    return o;
}

GameObject& InputField(Scene& scene, std::string name, GameObject* parent, Rect rect, std::string placeholder,
                       int maxLength, FieldLines lines) {
    GameObject& o = scene.Create(std::move(name), parent);
    Widget& w = o.AddWidget(WidgetKind::InputField, rect);
    w.placeholder = std::move(placeholder);
    w.maxLength = maxLength;
    w.multiline = lines == FieldLines::Several;
    w.color = Color::White();
    w.textColor = screens::theme::kDarkText;
    w.fontSize = screens::theme::kBodySize;
    w.align = TextAlign::Left;
    w.shape = WidgetShape::Rounded;
    return o;
}

GameObject& TitleBar(Scene& scene, const std::string& caption, Color color) {
    GameObject& bar = Panel(scene, "BarraTitulo", nullptr, {0, 0, kCanvasWidth, 120}, color, WidgetShape::Rectangle);
    Image(scene, "BarraTituloRealce", &bar, {0, 116, kCanvasWidth, 4}, screens::theme::kAccent);
    // The caption keeps clear of the round buttons in both corners.
    Label(scene, "Titulo", &bar, {120, 0, kCanvasWidth - 240, 120}, caption, screens::theme::kHeadingSize, screens::theme::InkOn(color));
    return bar;
}

// The bar is found by name and its ink worked out from its present colour, so TitleBar has to run
// before the corner buttons are built; otherwise they take the light text.
Color TitleInk(const Scene& scene) {
    const GameObject* bar = scene.Find("BarraTitulo");
    return bar && bar->HasWidget() ? screens::theme::InkOn(bar->GetWidget().color) : screens::theme::kText;
}

GameObject& TitleBarButton(Scene& scene, std::string name, GameObject* parent, Corner corner, std::string caption,
                           std::function<void()> onClick) {
    constexpr float kInset = 16;
    // The left button spans 16 to 104 across, leaving 16 before the caption's area at 120; the
    // right one mirrors it. Down the bar, (120 - 88) / 2 leaves 16 above and below.
    const float x = corner == Corner::Left ? kInset : kCanvasWidth - kInset - kTouchSize;
    const Color ink = TitleInk(scene);
    // The ink is passed explicitly because the fill is that same ink at 15% opacity: InkOn would
    // judge it as opaque and pick the opposite text colour.
    GameObject& b = Button(scene, std::move(name), parent, {x, (120 - kTouchSize) / 2, kTouchSize, kTouchSize},
                           std::move(caption), std::move(onClick), {ink.r, ink.g, ink.b, 0.15f}, ink,
                           screens::theme::kHeadingSize);
    b.GetWidget().shape = WidgetShape::Circle;
    return b;
}

GameObject& BackButton(Scene& scene, GameObject* parent) {
    Engine& engine = scene.GetEngine();
    // The press goes in as a cancel input, so the button holds no navigation of its own and
    // whatever answers cancel on the screen answers it too.
    return TitleBarButton(scene, "Voltar", parent, Corner::Left, "<", [&engine] { engine.GetInput().PressCancel(); });
}

GameObject& ShareButton(Scene& scene, GameObject* parent) {
    auto& share = scene.Create("SocialShare").AddComponent<social::SocialShare>();
    // "↗": the picture goes out of the app.
    return TitleBarButton(scene, "ShareThis", parent, Corner::Right, "\u2197", [&share] { share.ShareThis(); });
}

GameObject& ModalPanel(Scene& scene, std::string name) {
    GameObject& scrim = Panel(scene, std::move(name), nullptr, scene.CanvasArea(), screens::theme::kScrim,
                              WidgetShape::Rectangle);
    scrim.GetWidget().layer = WidgetLayer::Modal;
    // Hidden from the start, so what callers put inside stays unseen until they activate this
    // object.
    scrim.SetActive(false);
    return scrim;
}

// Nothing here closes the panel after a press: a button plays its tick and runs its handler, so
// hiding the returned object is left to the handlers or the caller.
GameObject& Confirmation(Scene& scene, std::string name, const std::string& question, std::string yesName,
                         std::string yesCaption, std::function<void()> onYes, std::string noName,
                         std::string noCaption, std::function<void()> onNo) {
    GameObject& scrim = ModalPanel(scene, std::move(name));
    // The name was moved into the panel above, so it is read back from the object. The card is
    // centred down the canvas: at a height of 1280 it starts at 440.
    GameObject& card = Panel(scene, scrim.Name() + "Cartao", &scrim, {60, (scene.CanvasHeight() - 400) / 2, 600, 400},
                             screens::theme::kSurfaceRaised);
    Label(scene, scrim.Name() + "Pergunta", &card, {30, 40, 540, 160}, question, screens::theme::kHeadingSize);
    // The two buttons share the card's 600 evenly: 30 of margin, 255, a gap of 30, 255 and 30
    // again.
    Button(scene, std::move(noName), &card, {30, 260, 255, 100}, std::move(noCaption), std::move(onNo),
           screens::theme::kNeutralButton);
    Button(scene, std::move(yesName), &card, {315, 260, 255, 100}, std::move(yesCaption), std::move(onYes),
           screens::theme::kDanger);
    return scrim;
}

}  // namespace varenda::screens::ui
