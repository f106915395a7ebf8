// Mega-Sena wheeling: draws 36 different numbers of 1 to 60, one ball at a time on a clock,
// splits them in draw order into six games of six that share no number, and saves them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Component.h"

namespace varenda {
class GameObject;
}

namespace varenda::wheeling {

class MegaSenaDesdobramento : public Component {
public:
    /// How many numbers one draw gives: six games of six.
    static constexpr int kSorteios = 36;
    static constexpr int kJogos = 6;
    static constexpr int kNumerosPorJogo = 6;

    /// The pool: the numbers of 1 to 60 not yet drawn in this draw, in ascending order at first.
    std::vector<int> ListaNumeros;
    /// OrdenarJ1 … OrdenarJ6 (OrdenarJ[0] is OrdenarJ1): the six games, each sorted when saved.
    std::array<std::array<int, kNumerosPorJogo>, kJogos> OrdenarJ{};

    /// The exit confirmation; hidden until the back input shows it.
    GameObject* MenuSair = nullptr;
    /// Exit and restart buttons, shown once a draw is finished and saved.
    GameObject* BtnSair = nullptr;
    GameObject* BtnReiniciar = nullptr;
    /// The start button; hidden once pressed.
    GameObject* BtnIniciar = nullptr;
    /// Plays `SelectBall` once for every drawn ball.
    AudioSource* Source = nullptr;
    SoundClip SelectBall;
    /// Labels n1 … n36 (n[0] is n1): each shows the number drawn at its position.
    std::array<GameObject*, kSorteios> n{};
    /// Balls Bolares01 … Bolares36 (Bolares[0] is Bolares01), hidden until their number is drawn.
    std::array<GameObject*, kSorteios> Bolares{};

    /// The draw clock (unit: second): 10 while idle, set to 0 when a draw starts, and advanced
    /// by the frame time while below 10.
    double Tempo2 = kTempoParado;
    /// The name written into the saved file.
    std::string JogoNome;
    /// N1 … N36 (N[0] is N1): the drawn numbers in draw order; 0 until first drawn.
    std::array<int, kSorteios> N{};
    /// Numbers drawn so far in this draw, 0 to 36; 40 before the first `Iniciar`, a count that
    /// no draw step answers to.
    int sorteados = 40;

    MegaSenaDesdobramento();

    void Start() override;
    void Update() override;

    /// Starts the draw: it begins on the clock at once, and the start button goes away.
    void Iniciar();
    /// Refills the pool and starts a new draw; the restart and exit buttons and the balls go away.
    void Reiniciar();
    /// Loads the main menu.
    void Voltar();
    /// The exit confirmation's yes: loads the main menu; an unfinished draw is dropped.
    void SairSim();
    /// The exit confirmation's no: closes it; a draw in progress goes on.
    void SairNao();

    /// The draw clock's reading after which step `k` (1 to 36) is carried out (unit: second):
    /// every 0.2 s, with one extra 0.2 s before the 22nd ball.
    static double Limiar(int k);

    /// The clock value of an idle screen (unit: second).
    static constexpr double kTempoParado = 10;

private:
    void EncherLista();
    void MostrarNumeros();
    void SortearProximo();
    /// Sorts the six games and writes them as one file; false when the file could not be written.
    bool Save();
};

}  // namespace varenda::wheeling
