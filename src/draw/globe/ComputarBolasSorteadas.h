// Counts the balls let out of the globe: each ball that falls into the volume below the exit is
// a drawn number, shown in the next slot; when the pick count is reached the draw ends and the
// first numbers are saved, ascending. One family for the four games; the members are the games.
#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Catalogo.h"
#include "platform/Component.h"

namespace varenda {
class GameObject;
}

namespace varenda::draw::globe {

/// What differs between the counters of the games.
struct MembroContador {
    core::Chave chave;
    /// The slot objects in draw order, and their labels.
    std::span<const std::string> nomesCasas;
    std::span<const std::string> nomesTextos;
    /// The screen's start hides the control panel (the loader shows it once the globe is full).
    bool escondeControlesNoInicio;
    /// The screen's start shows the pick-count buttons.
    bool mostraBotoesNoInicio;
    /// Records each ball once, however often it falls into the volume.
    bool umaVezPorBola = false;
    /// Bounds of the pick-count buttons where they differ from the game's sizes.
    std::optional<int> botoesMinimo = {};
    std::optional<int> botoesMaximo = {};
};

/// The family: the drawn list, the slots, completion and saving.
class ContadorSorteados : public Component {
public:
    /// The drawn numbers in the order their balls entered the volume; no upper bound.
    std::vector<int> ListaSorteados;
    /// The game's name in the saved file.
    std::string JogoNome;
    /// How many numbers have been drawn.
    GameObject* JaSorteados = nullptr;
    /// The slots in draw order (named as NomesCasas gives), hidden until filled, and their labels.
    std::vector<GameObject*> Casas;
    std::vector<GameObject*> CasasTexto;
    /// The globe's control panel.
    GameObject* Controles = nullptr;
    /// The new-draw button; it calls Resetar.
    GameObject* Reset = nullptr;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(GameObject& other) override;

    /// Loads this game's globe screen again: a fresh globe and an empty list.
    void Resetar();
    /// The completed draw has been written to its file.
    bool Salvo() const { return salvo_; }
    /// The drawn count has reached the pick count.
    bool Completo() const { return TamanhoCompleto(static_cast<int>(ListaSorteados.size())).has_value(); }

    /// The saved game once the draw is complete: its first numbers, ascending; empty before.
    std::vector<int> JogoOrdenado() const;

    /// The names of the slot objects and of their labels, in draw order.
    std::span<const std::string> NomesCasas() const { return membro_.nomesCasas; }
    std::span<const std::string> NomesTextos() const { return membro_.nomesTextos; }
    const core::ModoJogo& Modo() const;

protected:
    explicit ContadorSorteados(const MembroContador& membro);
    const MembroContador& membro() const { return membro_; }

    /// The pick count when `contagem` drawn numbers complete the draw; nothing before.
    virtual std::optional<int> TamanhoCompleto(int contagem) const = 0;
    /// Fixes the pick count once the first ball is drawn.
    virtual void TravarTamanho() = 0;
    /// Refreshes what shows the pick count, once per frame.
    virtual void MostrarTamanho() {}
    virtual void AoIniciar() {}

private:
    void Save(int tamanho);

    const MembroContador& membro_;
    std::set<const GameObject*> registradas_;
    /// The file text of the completed draw, kept for the retries of a failed write.
    std::optional<std::string> texto_;
    bool salvo_ = false;
};

/// Members whose pick count is set with two buttons.
class ContadorComBotoes : public ContadorSorteados {
public:
    /// The pick count N.
    int NBolas = 0;
    /// Shows N.
    GameObject* NBolasTx = nullptr;
    /// The group holding the two pick-count buttons.
    GameObject* botesAumentarDiminuir = nullptr;

    void AumentarNumeros();
    void DiminuirNumeros();

protected:
    explicit ContadorComBotoes(const MembroContador& membro);
    std::optional<int> TamanhoCompleto(int contagem) const override;
    void TravarTamanho() override;
    void MostrarTamanho() override;
    void AoIniciar() override;
};

/// Mega-Sena: 1 to 60, N from 6 to 15.
class ComputarBolasSorteadas final : public ContadorComBotoes {
public:
    ComputarBolasSorteadas();
};

/// Quina: 1 to 80, N from 5 to 15; its drawn-count label is SorteadosTx.
class ComputarBolasSorteadasQuina final : public ContadorComBotoes {
public:
    ComputarBolasSorteadasQuina();
    GameObject*& SorteadosTx = JaSorteados;
};

/// LotoMania: 0 to 99, N from 50 to 80, 80 slots named by the Portuguese words for 0 to 79.
class ComputarBolasSorteadasLotoMania final : public ContadorComBotoes {
public:
    ComputarBolasSorteadasLotoMania();
};

/// The generic globe: 0 to 99, every ball in the globe is drawn (the count the board dropped,
/// read again every frame), 100 slots named by the Portuguese words for 0 to 99.
class ComputarBolasSorteadasGenerico final : public ContadorComBotoes {
public:
    ComputarBolasSorteadasGenerico();

protected:
    std::optional<int> TamanhoCompleto(int contagem) const override;
    void MostrarTamanho() override;
};

/// LotoFácil: 1 to 25, N from the slider, 15 to 18, 18 slots N01 to N18 with labels T1 to T18.
class ComputarBolasLotoFacil final : public ContadorSorteados {
public:
    ComputarBolasLotoFacil();

    /// The pick-count slider, whole values 15 to 18.
    GameObject* NBolas = nullptr;
    /// The slider's value, copied in every frame.
    float Tamanho = 15;
    /// A cover over the slider, shown from the first drawn ball on.
    GameObject* TravaSlider = nullptr;

protected:
    std::optional<int> TamanhoCompleto(int contagem) const override;
    void TravarTamanho() override;
    void MostrarTamanho() override;
};

}  // namespace varenda::draw::globe
