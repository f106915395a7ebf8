// The rolling-ball mini-game: the ball steered by an on-screen arrow pad, the four pick-ups it
// collects for coins, and the game-over window that offers a new game.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace varenda {

class GameObject;

namespace extras {

class BallController : public Component {
public:
    /// Force multiplier for steering (unit: newton per unit of input). Usually 10.
    float Speed = 10;
    /// Coins collected; never reset, so coins add up over games.
    int coinCount = 0;
    /// The ball's own object, which holds its rigid body.
    GameObject* rb = nullptr;
    /// Steering input along x and along z: -1, 0 or 1, cleared after every physics step.
    float horizontalMovement = 0;
    float verticalMovement = 0;
    /// The last bounds of the game-over window (unit: screen pixel).
    Rect gameOverDialogBounds;
    /// The game-over window is shown and the arrows are hidden.
    bool gameOver = false;
    int pickUpsRemaining = 0;
    /// The four pick-ups, "Pick Up 1" to "Pick Up 4".
    std::vector<GameObject*> pickUps;

    static constexpr int kPickUps = 4;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(GameObject& other) override;
    void OnGUI() override;

    /// A new game: every pick-up back, the ball at the start (coins stay).
    void ResetGame();
    /// Halts the ball where it is: no input, no speed, no spin.
    void StopMovement();

    /// Where the interface goes on a screen of `width` × `height` pixels.
    struct Layout {
        Rect coins;
        int coinsFontSize;
        /// The arrow pad's square and its four buttons: up, down, left, right.
        Rect pad;
        Rect up, down, left, right;
        int arrowFontSize;
        Rect window;
        int titleFontSize;
        /// The two buttons, relative to the window: "Restart Game" above "Dismiss".
        Rect restart, dismiss;
        int buttonFontSize;
    };
    static Layout LayoutFor(float width, float height);
};

}  // namespace extras
}  // namespace varenda
