// Modal panels: which one lies on top of a screen, and which widgets they keep from the user.
// The front end draws them last and the input, the window's and the driver's, asks here.
#pragma once

#include <vector>

namespace varenda {

class GameObject;
class Scene;

/// The object is a modal panel: its widget is on the modal layer.
bool IsModal(const GameObject& o);

/// The shown modal panels of a screen, the lowest first: the one shown last lies on top, and
/// panels shown since they were made stack in the order they were made.
std::vector<const GameObject*> ShownModals(const Scene& scene);

/// The shown modal panel that a press on the widget `o`, at the middle of its rectangle, would
/// land on instead: the topmost one over that point that `o` is not part of and does not lie
/// above. Nullptr when no modal panel is in the way.
const GameObject* CoveringModal(const GameObject& o);

}  // namespace varenda
