// Drops the numbered balls into the globe, one every pause, from the spawner's own place.
// One class for the role, driven by each game's row; the members are how screens create it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/Catalogo.h"
#include "platform/Component.h"

namespace varenda {
class GameObject;
}

namespace varenda::globe {

/// What differs between the spawners of the games.
struct MembroSpawn {
    core::Chave chave;
    /// Seconds between two balls. Usually 0.3.
    double pausa;
    /// Balls spawned whatever the length of the template list; nothing to spawn the whole list.
    std::optional<int> contagemFixa;
    /// Written to the debug log when the spawner starts; empty for none.
    std::string_view linhaInicio;
};

class SpawnadorBolas : public Component {
public:
    /// The game's ball templates ("01", "02", ...) in spawning order; room for the game's balls.
    std::vector<GameObject*> Bolas;
    /// The ball spawned last.
    GameObject* clone = nullptr;

    void Start() override;

    const MembroSpawn& membro() const { return membro_; }
    /// How many balls this spawner drops.
    int ContagemSpawn() const;

protected:
    explicit SpawnadorBolas(const MembroSpawn& membro);

    /// The templates to spawn, in order; read again before each ball.
    virtual const std::vector<GameObject*>& Fila() const { return Bolas; }
    /// Starts dropping the balls.
    void IniciarSpawn();

private:
    Routine AtualizarListagem();

    const MembroSpawn& membro_;
};

class SpawnBolas final : public SpawnadorBolas {
public:
    SpawnBolas();
};

class SpawnBolasQuina final : public SpawnadorBolas {
public:
    SpawnBolasQuina();
};

class SpawnBolasLotoFacil final : public SpawnadorBolas {
public:
    SpawnBolasLotoFacil();
};

class SpawnBolasLotoMania final : public SpawnadorBolas {
public:
    SpawnBolasLotoMania();
};

}  // namespace varenda::globe
