// The globe screen's hint line: one sentence that says what to do next, following the globe's
// state, and the globe's buttons dimmed while a press would change nothing a player can see.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace varenda {
class GameObject;
}

namespace varenda::draw::globe {
class ContadorSorteados;
class GloboController;
class SoltarAutomatico;
}  // namespace varenda::draw::globe

namespace varenda::screens::globe {

/// What the player should do next, from the globe's state.
enum class Passo {
    /// The balls are still falling in; the controls are not shown yet.
    Enchendo,
    /// The first spin opens the exit: nothing comes out before it.
    Girar,
    /// The globe turns and stops by itself at the end of the revolution; the chute stays empty
    /// until it stops.
    Girando,
    /// The globe turns at a speed that can step over its stop: only a lower speed stops it.
    GirandoSemParar,
    /// The outer valve is closed and the next ball is still on its way down to it.
    Descendo,
    /// A ball waits at the closed outer valve.
    Soltar,
    /// The outer valve is open and the ball it let go is not counted yet.
    Saindo,
    /// The outer valve is open and the ball is out: closing it lets the next ball down.
    Preparar,
    /// "Soltar todas" is letting the balls out, one after another.
    SoltandoTodas,
    /// The draw is complete and saved.
    Concluido,
};

/// The hint of each step, as shown.
std::string TextoDoPasso(Passo passo, int velocidade);

/// The saved game as the screen shows it once the draw is complete, numbers in plain form.
std::string TextoDoJogo(const std::vector<int>& numeros);

/// Captions of the two valve buttons, named so that the hint can say which to press.
inline constexpr const char* kLegendaSoltar = "Soltar bola";
inline constexpr const char* kLegendaPreparar = "Prender bola";
/// Captions of the automatic releases beside them, and of the second while it runs.
inline constexpr const char* kLegendaProxima = "Próxima bola";
inline constexpr const char* kLegendaSoltarTodas = "Soltar todas";
inline constexpr const char* kLegendaParar = "Parar";

class DicaGlobo : public Component {
public:
    draw::globe::GloboController* Globo = nullptr;
    /// The automatic releases, whose run of all the balls has a hint of its own.
    const draw::globe::SoltarAutomatico* Automatico = nullptr;
    /// The counter's volume; its counter, added by the screen after the globe, is found at start.
    GameObject* Contagem = nullptr;
    /// The globe's control panel, shown once the globe is full.
    GameObject* Controles = nullptr;
    /// The label that shows the hint.
    GameObject* Texto = nullptr;
    /// The buttons dimmed while they can do nothing.
    GameObject* BotaoGirar = nullptr;
    GameObject* BotaoSoltar = nullptr;
    GameObject* BotaoPreparar = nullptr;
    /// Shown once the draw is complete, with the saved game in ascending order in `JogoSalvoTexto`.
    GameObject* JogoSalvo = nullptr;
    GameObject* JogoSalvoTexto = nullptr;

    void Start() override;
    void Update() override;

    /// The step the globe is at now, as of the exit last read by Update.
    Passo PassoAtual() const;
    /// Whether a ball lies between the two valves, where the next release lets it out.
    bool BolaNaSaida() const;

private:
    struct Cores {
        Color fundo, texto;
    };
    void Esmaecer(GameObject* botao, const Cores& cores, bool ativo);
    draw::globe::ContadorSorteados* contador_ = nullptr;
    /// The release under way: the count it brings, until when it may take, and the state of the
    /// outer valve and of the exit in the last frame.
    std::size_t contagemEsperada_ = 0;
    double prazo_ = 0;
    bool fechadaAntes_ = true;
    bool bolaAntes_ = false;
    Cores girar_, soltar_, preparar_;
};

}  // namespace varenda::screens::globe
