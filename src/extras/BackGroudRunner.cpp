// The scrolling background.
#include "extras/BackGroudRunner.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace varenda::extras {

void BackGroudRunner::Update() {
    GameObject& o = gameObject();
    if (!o.HasWidget()) return;
    Widget& w = o.GetWidget();
    w.textureOffsetX = static_cast<float>(engine().GetTime().time * velocidad);
    w.textureOffsetY = 0;
}

}  // namespace varenda::extras
