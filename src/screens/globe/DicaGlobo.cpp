#include "screens/globe/DicaGlobo.h"

#include "core/Catalogo.h"
#include "draw/globe/ComputarBolasSorteadas.h"
#include "draw/globe/GloboController.h"
#include "draw/globe/SoltarAutomatico.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "screens/Theme.h"

namespace varenda::screens::globe {
namespace {

bool Mostrado(const GameObject* o) { return o && o->ActiveSelf(); }

// Whether a globe turning from `rotacao` at `velocidade` meets its stop window within one
// revolution: the same frame rule the controller runs, played ahead on a copy.
bool ParaSozinho(Quat rotacao, int velocidade) {
    Transform copia;
    copia.localRotation = rotacao;
    bool girar = true;
    float angulo = 0;
    for (int quadro = 0; quadro <= 360 / velocidade + 1 && girar; ++quadro)
        draw::globe::GirarUmQuadro(copia, velocidade, girar, angulo);
    return !girar;
}

// A dimmed button: its fill most of the way to the panel behind it, its caption in the muted
// text colour, which still reads on it.
Color Apagada(Color c) {
    constexpr float kFundo = 0.65f;
    const Color p = screens::theme::kSurface;
    return {c.r + (p.r - c.r) * kFundo, c.g + (p.g - c.g) * kFundo, c.b + (p.b - c.b) * kFundo, c.a};
}

}  // namespace

std::string TextoDoPasso(Passo passo, int velocidade) {
    switch (passo) {
        case Passo::Enchendo: return "Aguarde: as bolas estão entrando no globo.";
        case Passo::Girar: return "Toque em Girar para misturar as bolas e abrir a saída.";
        case Passo::Girando: return "Misturando… a bola vem quando o globo parar.";
        case Passo::GirandoSemParar:
            return "Na velocidade " + std::to_string(velocidade) +
                   " o globo não para sozinho: toque em − para diminuir.";
        case Passo::Descendo: return "Aguarde: a próxima bola está descendo até a saída.";
        case Passo::Saindo: return "A bola está saindo do globo…";
        case Passo::Soltar: return std::string("Toque em ") + kLegendaSoltar + ": a bola da saída cai na bandeja.";
        case Passo::Preparar:
            return std::string("Toque em ") + kLegendaPreparar + " para a próxima bola descer até a saída.";
        case Passo::SoltandoTodas:
            return std::string("Soltando as bolas, uma a uma… toque em ") + kLegendaParar + " para interromper.";
        case Passo::Concluido: return "Sorteio concluído e salvo. Toque em Novo Sorteio para outro.";
    }
    return {};
}

std::string TextoDoJogo(const std::vector<int>& numeros) {
    std::string texto = "Seu jogo, em ordem:\n";
    for (std::size_t i = 0; i < numeros.size(); ++i) texto += (i ? "  " : "") + core::FormaSimples(numeros[i]);
    return texto;
}

void DicaGlobo::Start() {
    if (Contagem) contador_ = Contagem->GetComponent<draw::globe::ContadorSorteados>();
    auto cores = [](GameObject* b) {
        return b ? Cores{b->GetWidget().color, b->GetWidget().textColor} : Cores{};
    };
    girar_ = cores(BotaoGirar);
    soltar_ = cores(BotaoSoltar);
    preparar_ = cores(BotaoPreparar);
}

Passo DicaGlobo::PassoAtual() const {
    if (contador_ && Mostrado(contador_->Reset)) return Passo::Concluido;
    if (!Mostrado(Controles)) return Passo::Enchendo;
    if (Automatico && Automatico->SoltandoTodas() && !Globo->girar) return Passo::SoltandoTodas;
    if (Globo->girar) {
        return ParaSozinho(Globo->gameObject().transform.localRotation, Globo->VelocidadeGlobo) ? Passo::Girando
                                                                                              : Passo::GirandoSemParar;
    }
    if (Mostrado(Globo->ValvulaStart)) return Passo::Girar;
    const bool naSaida = bolaAntes_;
    if (Mostrado(Globo->Valvula)) return naSaida ? Passo::Soltar : Passo::Descendo;
    const bool aCaminho = contador_ && contador_->ListaSorteados.size() < contagemEsperada_ &&
                          engine().GetTime().time < prazo_;
    return naSaida || aCaminho ? Passo::Saindo : Passo::Preparar;
}

bool DicaGlobo::BolaNaSaida() const { return draw::globe::BolaNaSaida(*Globo); }

void DicaGlobo::Esmaecer(GameObject* botao, const Cores& cores, bool ativo) {
    if (!botao) return;
    Widget& w = botao->GetWidget();
    w.color = ativo ? cores.fundo : Apagada(cores.fundo);
    w.textColor = ativo ? cores.texto : screens::theme::kTextMuted;
}

void DicaGlobo::Update() {
    if (!Globo) return;
    // A ball at the exit when the outer valve opens is on its way to the counter: the next step
    // waits for it to be counted (a ball that never arrives does not hold the line for good).
    const bool fechada = Mostrado(Globo->Valvula);
    if (fechadaAntes_ && !fechada && bolaAntes_ && contador_) {
        contagemEsperada_ = contador_->ListaSorteados.size() + 1;
        prazo_ = engine().GetTime().time + 3.0;
    }
    fechadaAntes_ = fechada;
    bolaAntes_ = BolaNaSaida();
    const Passo passo = PassoAtual();
    if (Texto) Texto->SetText(TextoDoPasso(passo, Globo->VelocidadeGlobo));
    if (JogoSalvo) {
        JogoSalvo->SetActive(passo == Passo::Concluido);
        if (passo == Passo::Concluido && JogoSalvoTexto && JogoSalvoTexto->Text().empty())
            JogoSalvoTexto->SetText(TextoDoJogo(contador_->JogoOrdenado()));
    }
    // The buttons keep working as ever; they only look like what a press does now. While the
    // globe turns, the jet in the chute blows every ball that drops into it back into the drum,
    // so a release lets nothing out until the globe stops.
    Esmaecer(BotaoGirar, girar_, !Globo->girar);
    Esmaecer(BotaoSoltar, soltar_, passo == Passo::Soltar);
    Esmaecer(BotaoPreparar, preparar_, !Mostrado(Globo->Valvula));
}

}  // namespace varenda::screens::globe
