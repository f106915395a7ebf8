// Drops the numbered balls into the globe, one every pause, from the spawner's own place.
// One class for the role, driven by each game's row; the members are how screens create it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/Catalogo.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace varenda {
class GameObject;
}

namespace varenda::draw::globe {

/// What differs between the spawners of the games.
struct MembroSpawn {
    core::Chave chave;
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
    /// Seconds between two balls once the player skips the wait. Usually 0.045: from four
    /// points side by side, each point drops a ball every 0.18 s, when the one before has
    /// fallen more than its own width.
    double PausaRapida = 0.045;
    /// Where the balls appear at the fast pace, taken in turn (unit: meter, world); none: the
    /// spawner's own place.
    std::vector<Vec3> PontosRapidos;

    void Start() override;

    const MembroSpawn& membro() const { return membro_; }
    /// How many balls this spawner drops.
    int ContagemSpawn() const;
    /// The balls dropped so far.
    int Spawnadas() const { return indice_; }
    /// Balls are falling in and more are still to come.
    bool Spawnando() const { return iniciado_ && indice_ < ContagemSpawn(); }
    /// The rest of the balls come at the fast pace, each still falling into the globe under the
    /// physics. Once only; nothing when no ball is still to come.
    void Acelerar();
    bool Acelerado() const { return acelerado_; }

protected:
    explicit SpawnadorBolas(const MembroSpawn& membro);

    /// The templates to spawn, in order; read again before each ball.
    virtual const std::vector<GameObject*>& Fila() const { return Bolas; }
    /// Starts dropping the balls.
    void IniciarSpawn();

private:
    Routine AtualizarListagem();
    /// The place and orientation of the next ball.
    Vec3 PontoDaBola() const;

    const MembroSpawn& membro_;
    int indice_ = 0;
    bool iniciado_ = false;
    bool acelerado_ = false;
    int rapidas_ = 0;
    int primeiroPonto_ = 0;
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

}  // namespace varenda::draw::globe
