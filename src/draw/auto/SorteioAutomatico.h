// The automatic draw of the five lotteries: random numbers from the game's range or from the
// numbers marked on the board, shown ball by ball about every 0.3 s and saved when complete.
//
// One class serves the five screens; the member classes at the bottom are the names by which
// the screens create it, each bound to its catalogue row and its row of the member table.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/Catalogo.h"
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace varenda {
class GameObject;
}

namespace varenda::draw {

/// Order of the pool of a draw without strategy.
enum class OrdemPool {
    Crescente,      // the range from its lowest number up
    ZeroPorUltimo,  // 1 up to the highest number, then 0 (LotoMania)
};

/// How the marks label shows the count of marked numbers.
enum class RotuloMarcas {
    Contagem,          // "12"
    ContagemDeMinimo,  // "12 / 50"
};

class SorteioAutomatico;

/// What sets one member of the family apart beyond its catalogue row.
struct MembroSorteio {
    core::Chave chave;
    /// Ball objects on the screen; never fewer than the largest game.
    int bolasNaTela;
    OrdemPool ordem;
    RotuloMarcas rotulo;
    /// The line logged between adding 1 to 99 and adding 0 to the pool; empty for none.
    std::string_view linhaAntesDoZero;
    /// The member class's name ("SorteioAutomaticoQuina2"), which the screen gives the draw's
    /// object, and how the screen adds the member class to it.
    std::string_view classe;
    SorteioAutomatico& (*adicionar)(GameObject& objeto);
};

/// The five members, in catalogue order.
std::span<const MembroSorteio> MembrosSorteio();
const MembroSorteio& MembroSorteioDe(core::Chave chave);

class SorteioAutomatico : public Component {
public:
    explicit SorteioAutomatico(core::Chave chave);

    /// The game name written into the saved game ("MEGA SENA").
    std::string JogoNome;
    /// LotoFácil and Dia de Sorte: the slider whose whole value is the game size.
    GameObject* Jogos = nullptr;
    /// Mega-Sena and Quina: the game size, changed by the steppers.
    int NBolas = 0;
    /// Shows `NBolas` in two-digit form ("06").
    GameObject* NBolasTx = nullptr;
    /// How many numbers have been drawn.
    int qtdNumeros = 0;
    /// Dia de Sorte: index in `meses` of the month drawn with the latest ball; -1 before any.
    int sSorteado = -1;
    /// Dia de Sorte: shows the month drawn with the latest ball.
    GameObject* mesTx = nullptr;
    /// Plays the ball sound.
    AudioSource* Source = nullptr;
    /// The sound of each drawn ball.
    SoundClip SelectBall;
    GameObject* BtnIniciar = nullptr;
    GameObject* BtnReiniciar = nullptr;
    GameObject* BtnSair = nullptr;
    GameObject* BtnEstrategia = nullptr;
    /// How many balls are shown: also the index of the next ball to show.
    int indexBolas = 0;
    /// The ball objects, in the order in which they are shown; each carries its number as its
    /// own text and on the labels it holds.
    std::vector<GameObject*> Bolas;
    /// Dia de Sorte: the twelve month buttons of the board, each captioned with its month.
    std::vector<GameObject*> ListaBtnMeses;
    /// The number buttons of the board, each captioned with its number.
    std::vector<GameObject*> ListaBotoes;
    /// The pool: the numbers that can still be drawn. Empty until the draw starts.
    std::vector<int> ListaNumeros;
    /// Dia de Sorte: the month pool; empty until the draw starts. Months are drawn with replacement.
    std::vector<std::string> meses;
    /// The drawn numbers: in drawing order until the game is complete, then ascending.
    std::vector<int> ListaOrdenada;
    /// Strategy mode: draw only from the marked numbers.
    bool estrategia = false;
    /// The number board panel holding `ListaBotoes`.
    GameObject* selecioadorNumeros = nullptr;
    /// The draw has started.
    bool iniciar = false;
    /// How many number buttons are marked, recounted every frame.
    int contadorSelecionados = 0;
    /// Shows `contadorSelecionados`.
    GameObject* numerosSelecionados = nullptr;
    /// Tells the user, from a refused strategy start on, what the board still lacks; once it
    /// lacks nothing the label shows again what it showed before.
    GameObject* avisoEstrategia = nullptr;
    /// The text colour of `avisoEstrategia` while it says what is missing.
    Color corAviso = Color::Hex(0xF2C230);

    /// Hides the number board and every ball.
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    /// Builds the pool and starts the draw; in strategy mode only with enough marks.
    void Iniciar();
    /// Switches strategy mode and shows the board exactly while it is on. Marks stay.
    void Modo();
    /// One more number, up to the largest game.
    void AumentarNumeros();
    /// One number fewer, down to the smallest game.
    void DiminuirNumeros();
    /// Loads this screen again for a fresh draw.
    void Reiniciar();
    /// Opens the lottery operator's Mega-Sena page.
    void NsMaisSorteados();
    /// Writes the drawn game to this mode's saved-game file.
    void Save();

    /// One draw step: after `delay` seconds, draws one number unless the game is already full.
    Routine Sortear(double delay);

    /// The game size now: `NBolas`, the slider's value, or the fixed size.
    int Tamanho() const;
    /// The catalogue row of this draw.
    const core::ModoJogo& ModoJogo() const { return *modo_; }
    const MembroSorteio& Membro() const { return *membro_; }
    /// The least number of marks for a strategy draw.
    int MinimoEstrategia() const;
    /// What a strategy draw still lacks, in the words the user is told ("Marque mais 3 números
    /// para sortear (mínimo 15)"); empty when the marks on the board are enough to start.
    std::string FaltaParaSortear() const;

private:
    int ContarMarcados() const;
    bool SorteiaMes() const;
    void MostrarFalta();

    const MembroSorteio* membro_;
    const core::Modalidade* modalidade_;
    const core::ModoJogo* modo_;
    /// This completion has been written; cleared whenever the game is not complete.
    bool salvo_ = false;
    bool falhaRegistrada_ = false;
    /// A strategy start was refused and the notice still says what is missing.
    bool avisando_ = false;
    /// What `avisoEstrategia` showed before the notice.
    std::string textoAntesDoAviso_;
    Color corAntesDoAviso_;
};

// The member classes, by which the five screens create their draw.
// (The Mega-Sena member's name is written without its accent: SorteioAutomáticoMegaSena2.)
class SorteioAutomaticoMegaSena2 : public SorteioAutomatico {
public:
    SorteioAutomaticoMegaSena2() : SorteioAutomatico(core::Chave::MegaSena) {}
};
class SorteioAutomaticoQuina2 : public SorteioAutomatico {
public:
    SorteioAutomaticoQuina2() : SorteioAutomatico(core::Chave::Quina) {}
};
class SorteioAutomaticoLotoFacil2 : public SorteioAutomatico {
public:
    SorteioAutomaticoLotoFacil2() : SorteioAutomatico(core::Chave::LotoFacil) {}
};
class SorteioAutomaticoDiadeSorte2 : public SorteioAutomatico {
public:
    SorteioAutomaticoDiadeSorte2() : SorteioAutomatico(core::Chave::DiadeSorte) {}
};
class SorteioAutoLotomania02 : public SorteioAutomatico {
public:
    SorteioAutoLotomania02() : SorteioAutomatico(core::Chave::LotoMania) {}
};

}  // namespace varenda::draw
