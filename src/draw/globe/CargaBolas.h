// Counts the balls that fall into the globe and, once all are in and a short delay has passed,
// closes the lid and shows the controls. One class for the role; the members are the games.
#pragma once

#include <vector>

#include "core/Catalogo.h"
#include "platform/Component.h"

namespace varenda {
class GameObject;
}

namespace varenda::globe {

/// What differs between the loaders of the games.
struct MembroCarga {
    core::Chave chave;
    /// Writes the count to the debug log in every frame.
    bool logaContagem;
};

class CarregadorGlobo : public Component {
public:
    /// One entry (the ball's number) per recognised ball that entered the volume, in order.
    std::vector<int> ListaBolas;
    /// The globe's lid; shown when the globe is loaded.
    GameObject* Tampa = nullptr;
    /// Delay between the last ball's entry and the closing of the lid (unit: second).
    float TempoFechar = 2.0f;
    /// The screen's control panel.
    GameObject* Controles = nullptr;
    /// The lid has been closed.
    bool travado = false;
    /// Shows how many balls are in.
    GameObject* Contador = nullptr;

    void OnTriggerEnter(GameObject& other) override;
    void Update() override;

    /// The balls of a full globe.
    int Total() const;

protected:
    explicit CarregadorGlobo(const MembroCarga& membro);

private:
    const MembroCarga& membro_;
};

class CargaBolas final : public CarregadorGlobo {
public:
    CargaBolas();
};

class CargaBolasQuina final : public CarregadorGlobo {
public:
    CargaBolasQuina();
};

class CargaBolasLotoFacil final : public CarregadorGlobo {
public:
    CargaBolasLotoFacil();
};

class CargaBolasLotoMania final : public CarregadorGlobo {
public:
    CargaBolasLotoMania();
};

}  // namespace varenda::globe
