// "Meus Bilhetes": the tickets the player bought, kept on the phone and checked against the
// official draw of their contest, or of any contest the player picks: the numbers drawn, the
// ticket's hits, the prizes of every tier and the money won.
//
// The screen's content (src/screens/MeusBilhetes.cpp) makes the widgets and hands them to the
// component in `Tela`; the component lays out the parts that change with the game and keeps
// every text up to date.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Bilhetes.h"
#include "core/Catalogo.h"
#include "platform/Component.h"
#include "platform/Http.h"
#include "platform/Math.h"
#include "results/Premios.h"

namespace varenda {
class GameObject;
}

namespace varenda::results {

/// The most numbers any ticket holds (LotoMania) and the most drawn (LotoMania's 20).
inline constexpr int kMaisNumerosBilhete = 50;
inline constexpr int kMaisSorteados = 20;
/// The most tiers one ticket can win at once (LotoFácil's five, Dia de Sorte's four and the month).
inline constexpr int kMaisFaixas = 5;
/// The saved games a ticket can be copied from: the nine lottery games of the automatic draws
/// and the globes, and the six games of the wheeling.
inline constexpr int kFontesDeCopia = 15;

/// The lottery games of the automatic draws and the globes a ticket can be copied from, in
/// catalogue order: the first sources, before the wheeling's six.
std::vector<std::pair<core::Chave, core::Modo>> ModosDeCopia();

class MeusBilhetes : public Component {
public:
    /// The screen's objects.
    struct Tela {
        // The list of tickets.
        GameObject* BilheteTitulo = nullptr;
        GameObject* BilheteAnterior = nullptr;
        GameObject* BilheteSeguinte = nullptr;
        GameObject* EditarBilhete = nullptr;
        GameObject* ExcluirBilhete = nullptr;
        GameObject* Vazio = nullptr;         // the hint shown while there is no ticket
        GameObject* AvisoArquivo = nullptr;  // a ticket file that did not read
        // The contest checked.
        GameObject* LinhaConcurso = nullptr;  // holds the arrows, the field and the note
        GameObject* Concurso = nullptr;       // input field
        GameObject* ConcursoInfo = nullptr;
        GameObject* MensagemImg = nullptr;
        GameObject* mensagem = nullptr;
        GameObject* MotivoErro = nullptr;
        GameObject* TentarNovamente = nullptr;
        // The draw: its card, caption, balls and month.
        GameObject* BlocoSorteio = nullptr;
        GameObject* LegendaSorteio = nullptr;
        std::array<GameObject*, kMaisSorteados> N{};
        std::array<GameObject*, kMaisSorteados> CasaN{};
        GameObject* RotuloMes = nullptr;
        GameObject* CasaMes = nullptr;
        GameObject* Mes = nullptr;
        // The ticket: its card, caption, numbers (a hit marked) and month.
        GameObject* BlocoBilhete = nullptr;
        GameObject* LegendaBilhete = nullptr;
        std::array<GameObject*, kMaisNumerosBilhete> Numero{};
        std::array<GameObject*, kMaisNumerosBilhete> CasaNumero{};
        GameObject* MeuMes = nullptr;
        // The prizes: one row per tier won, and the total.
        GameObject* BlocoPremios = nullptr;
        std::array<GameObject*, kMaisFaixas> FaixaDescricao{};
        std::array<GameObject*, kMaisFaixas> FaixaQuantidade{};
        std::array<GameObject*, kMaisFaixas> FaixaValor{};
        GameObject* RotuloTotal = nullptr;
        GameObject* TotalPremio = nullptr;
        GameObject* TotalConcursos = nullptr;  // a ticket of several contests: all drawn so far

        // The editor of one ticket.
        GameObject* Editor = nullptr;
        GameObject* EditorBarra = nullptr;
        GameObject* EditorTitulo = nullptr;
        std::array<GameObject*, 5> Jogos{};  // one button per lottery, in catalogue order
        std::array<GameObject*, 100> Teclas{};  // 00 … 99
        std::array<GameObject*, 12> Meses{};
        GameObject* PainelMeses = nullptr;  // the month caption and keys
        GameObject* EditorAviso = nullptr;
        GameObject* ConcursoBilhete = nullptr;  // input field
        GameObject* ConcursosTx = nullptr;
        GameObject* LinhaEditor = nullptr;  // holds the contest field, the steppers and their captions

        // The saved games to copy from, and the delete question.
        GameObject* PainelCopiar = nullptr;
        std::array<GameObject*, kFontesDeCopia> Copiar{};
        GameObject* ConfirmarExclusao = nullptr;
    };
    Tela tela;

    /// The screen's colours, which the component gives the parts it changes.
    struct Cores {
        std::array<Color, 5> jogo{};  // each lottery's, in catalogue order
        Color texto, textoEscuro, textoApagado, destaque, superficie, botaoNeutro, tecla;
        Color painelErro, textoErro, painelInfo, textoInfo, painelExemplo, painelEspera;
    };
    Cores cores;

    void Start() override;
    /// Back closes what is open (the editor, the copy list, the question), then leaves.
    void Update() override;

    // The list.
    void BilheteAnterior();
    void BilheteSeguinte();
    void NovoBilhete();
    void EditarBilhete();
    void ExcluirBilhete();
    void ExcluirSim();
    void ExcluirNao();
    void CopiarJogo();
    void FecharCopiar();
    /// Copies saved game `fonte` (0 … kFontesDeCopia − 1) into a new ticket.
    void Copiar(int fonte);
    // The contest.
    void ConcursoAnterior();
    void ConcursoSeguinte();
    void TentarNovamente();
    /// The contest field changed: the number is taken once the typing rests.
    void Digitado(const std::string& texto);
    // The editor.
    void EscolherJogo(core::Chave jogo);
    void Tecla(int numero);
    void EscolherMes(int indice);
    void LimparNumeros();
    void MenosConcursos();
    void MaisConcursos();
    /// The editor's contest field changed; empty: the ticket is checked against the latest draw.
    void DigitadoBilhete(const std::string& texto);
    void SalvarBilhete();
    void CancelarBilhete();

    const std::vector<core::Bilhete>& Bilhetes() const { return bilhetes_; }

private:
    enum class Estado { SemBilhete, Buscando, Erro, NaoSorteado, Ausente, Conferido };

    // What the results server holds for one game, as far as this visit has asked.
    struct Servidor {
        std::optional<ConcursoOficial> ultimo;
        std::map<int, ConcursoOficial> arquivo;
        std::map<int, bool> ausentes;  // contests the server answered it does not have
    };
    struct Pedido {
        HttpRequest request;
        core::Chave jogo = core::Chave::MegaSena;
        std::optional<int> concurso;  // nothing: the latest document
        bool ativo = false;
    };
    struct Fonte {
        std::optional<core::Bilhete> bilhete;
        std::string titulo;
        std::string detalhe;
    };

    void Carregar();
    void Salvar();
    void Selecionar(std::size_t indice);
    /// Shows the current ticket against `concurso_` (or its own contests), asking the server
    /// when it has to.
    void Conferir();
    void Buscar(core::Chave jogo, std::optional<int> concurso);
    void Recebido();
    void MostrarLista();
    void MostrarEstado(Estado estado, const std::string& texto, const std::string& motivo = {});
    void MostrarConferencia(const core::Bilhete& b, const ConcursoOficial& c);
    void LayoutSorteio(core::Chave jogo, int sorteados);
    void LayoutBilhete(const core::Bilhete& b, const std::vector<std::string>& acertos, bool acertouMes, bool conferido);
    float LayoutPremios(const std::optional<Conferencia>& r, float y, bool resumo);
    /// A ticket of several contests: the money of all of them drawn so far, asking the server
    /// for each one not seen yet, one at a time.
    void Resumir();
    void MostrarEditor();
    void AtualizarEditor();
    void PreencherFontes();
    std::optional<int> ProximoConcurso(core::Chave jogo) const;
    /// The contest a ticket is checked against when the player has picked none.
    std::optional<int> ConcursoDoBilhete(const core::Bilhete& b) const;
    std::string Caminho(core::Chave jogo, std::optional<int> concurso) const;

    std::vector<core::Bilhete> bilhetes_;
    core::EstadoBilhetes estadoArquivo_ = core::EstadoBilhetes::Nenhum;
    std::size_t atual_ = 0;
    /// The contest the player picked for the current ticket; nothing: the ticket's own.
    std::optional<int> concurso_;
    /// The contest shown, once known.
    std::optional<int> mostrado_;
    Estado estado_ = Estado::SemBilhete;
    std::map<core::Chave, Servidor> servidor_;
    Pedido pedido_;
    /// The editor's own request of a game's latest draw, for a new ticket's next contest; it
    /// never takes the place of the check's.
    Pedido pedidoEditor_;
    /// The request of one more of a ticket's contests, for its total.
    Pedido pedidoResumo_;
    // The contest field: the text the player typed, taken once it has rested a moment.
    std::string digitado_;
    float esperaDigitado_ = -1;
    bool escrevendoCampo_ = false;

    // The ticket being edited (index into bilhetes_, or none for a new one).
    std::optional<std::size_t> editando_;
    core::Bilhete rascunho_;
    bool concursoTocado_ = false;
    std::array<Fonte, kFontesDeCopia> fontes_;
};

}  // namespace varenda::results
