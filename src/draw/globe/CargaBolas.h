// Counts the balls that fall into the globe and, once all are in and a short delay has passed,
// closes the lid and shows the controls. One class for the role; the members are the games.
#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "core/Catalogo.h"
#include "platform/Component.h"

namespace varenda {
class GameObject;
}

namespace varenda::draw::globe {

/// What differs between the loaders of the games.
struct MembroCarga {
    core::Chave chave;
    /// Writes the count to the debug log in every frame.
    bool logaContagem;
    /// Counts every object that enters, ball or not (the generic globe's balls are the user's).
    bool qualquerObjeto = false;
    /// Counts each object once, however often it leaves the volume and comes back.
    bool umaVezPorObjeto = false;
    /// Written to the debug log at every entry counted; empty for none.
    std::string_view linhaEntrada = {};
};

class CarregadorGlobo : public Component {
public:
    /// One entry (the ball's number, -1 for an object that is no ball) per entry counted, in order.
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
    virtual int Total() const;

protected:
    explicit CarregadorGlobo(const MembroCarga& membro);

private:
    const MembroCarga& membro_;
    std::set<const GameObject*> contados_;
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

/// The generic globe: full when every ball the board drops is in; each object counted once.
class CargaGloboDaSorteGenerico final : public CarregadorGlobo {
public:
    CargaGloboDaSorteGenerico();
    /// The number of objects that have entered the volume.
    int VerificarBolas() const { return static_cast<int>(ListaBolas.size()); }
    /// The number of balls the board drops (SpawnGloboGenerico::ComunicarBolas).
    int Total() const override;
};

}  // namespace varenda::draw::globe
