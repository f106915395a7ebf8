// The immediate-mode interface: the record of each pass and the scripted presses.
#include "platform/Gui.h"

#include <algorithm>
#include <cmath>

namespace varenda {

int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

void Gui::BeginPass() {
    items_.clear();
    window_ = -1;
    originX_ = originY_ = 0;
    clicking_ = std::move(clicked_);
    clicked_.clear();
}

void Gui::EndPass() {
    last_ = std::move(items_);
    items_.clear();
    clicking_.clear();
    for (auto it = held_.begin(); it != held_.end();) {
        if (--it->second <= 0) it = held_.erase(it);
        else ++it;
    }
}

const GuiItem* Gui::Find(std::string_view text) const {
    for (const GuiItem& item : last_)
        if (item.text == text) return &item;
    return nullptr;
}

void Gui::Label(Rect rect, std::string_view text, const GuiStyle& style) {
    GuiItem& item = items_.emplace_back(GuiItem{GuiItemKind::Label, ToScreen(rect), std::string(text), style, window_});
    if (renderer_) renderer_->Label(item);
}

bool Gui::Scripted(std::string_view caption, bool repeat) const {
    if (std::find(clicking_.begin(), clicking_.end(), caption) != clicking_.end()) return true;
    return repeat && held_.find(caption) != held_.end();
}

bool Gui::AddButton(GuiItemKind kind, Rect rect, std::string_view caption, const GuiStyle& style) {
    // Copied out: a renderer may draw further items into the record while answering.
    GuiItem item{kind, ToScreen(rect), std::string(caption), style, window_};
    items_.push_back(item);
    bool pressed = renderer_ && renderer_->Button(item);
    return Scripted(caption, kind == GuiItemKind::RepeatButton) || pressed;
}

bool Gui::RepeatButton(Rect rect, std::string_view caption, const GuiStyle& style) {
    return AddButton(GuiItemKind::RepeatButton, rect, caption, style);
}

bool Gui::Button(Rect rect, std::string_view caption, const GuiStyle& style) {
    return AddButton(GuiItemKind::Button, rect, caption, style);
}

Rect Gui::Window(Rect bounds, std::string_view title, const GuiStyle& titleStyle, const std::function<void()>& contents) {
    GuiItem item{GuiItemKind::Window, ToScreen(bounds), std::string(title), titleStyle, window_};
    items_.push_back(item);
    if (renderer_) renderer_->Window(item);
    const int outer = window_;
    const float ox = originX_, oy = originY_;
    window_ = static_cast<int>(items_.size()) - 1;
    originX_ = item.rect.x, originY_ = item.rect.y;
    if (contents) contents();
    window_ = outer;
    originX_ = ox, originY_ = oy;
    return bounds;
}

}  // namespace varenda
