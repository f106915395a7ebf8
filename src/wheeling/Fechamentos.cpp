// The closed-wheel screen's behaviour: marks, guarantee, estimate, the search a slice a frame,
// the tickets page by page, and saving them as the player's tickets.
#include "wheeling/Fechamentos.h"

#include <algorithm>
#include <cmath>

#include "core/Bilhetes.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ScreenRegistry.h"
#include "results/Premios.h"

namespace varenda::wheeling {
namespace {

using fechamento::JogoFechamento;

// The hits that pay a prize in each game, from the fewest: its catalogue tiers that count hits
// (not Dia de Sorte's month).
struct Faixas {
    int menor;
    int maior;
};

Faixas FaixasDe(core::Chave jogo) {
    const std::optional<core::Operador>& o = core::ModalidadeDe(jogo).operador;
    Faixas f{0, 0};
    bool alguma = false;
    for (const core::FaixaPremio& faixa : o ? o->faixas : std::span<const core::FaixaPremio>{}) {
        if (faixa.acertos <= 0) continue;
        f = alguma ? Faixas{std::min(f.menor, faixa.acertos), std::max(f.maior, faixa.acertos)}
                   : Faixas{faixa.acertos, faixa.acertos};
        alguma = true;
    }
    return alguma ? f : Faixas{1, 1};
}

void Mostrar(GameObject* objeto, bool mostrar) {
    if (objeto) objeto->SetActive(mostrar);
}

void Escrever(GameObject* objeto, std::string texto) {
    if (objeto) objeto->SetText(std::move(texto));
}

std::string Plural(std::size_t n, const char* um, const char* varios) {
    return std::to_string(n) + " " + (n == 1 ? um : varios);
}

}  // namespace

std::vector<OpcaoGarantia> OpcoesDeGarantia(const JogoFechamento& jogo, int numeros) {
    std::vector<OpcaoGarantia> opcoes;
    const Faixas faixas = FaixasDe(jogo.chave);
    for (int t = faixas.menor; t <= faixas.maior; ++t)
        for (int p = t; p <= jogo.sorteados; ++p) {
            std::string erro;
            if (fechamento::GarantiaPara(jogo, numeros, t, p, erro)) opcoes.push_back({t, p});
        }
    return opcoes;
}

std::string TextoDaGarantia(core::Chave jogo, OpcaoGarantia opcao) {
    // The tier's own words ("Quadra garantida"), as the catalogue gives them.
    std::string premio = std::to_string(opcao.acertos) + " acertos garantidos";
    if (const std::optional<core::Operador>& o = core::ModalidadeDe(jogo).operador)
        for (const core::FaixaPremio& faixa : o->faixas)
            if (faixa.acertos == opcao.acertos && !faixa.garantida.empty()) premio = faixa.garantida;
    return premio + " se acertar " + std::to_string(opcao.condicao) + " dos seus números";
}

Color Fechamentos::Cor() const {
    return jogo_ < static_cast<int>(Cores.size()) ? Cores[static_cast<std::size_t>(jogo_)] : CorNeutra;
}

Color Fechamentos::Tinta() const {
    return jogo_ < static_cast<int>(Tintas.size()) ? Tintas[static_cast<std::size_t>(jogo_)] : TintaNeutra;
}

void Fechamentos::Start() {
    mes_ = 0;
    EscolherJogo(0);
}

void Fechamentos::Update() {
    if (!engine().GetInput().CancelDown()) return;
    // Back steps out of what is open: a computation, then the tickets, then the screen.
    if (busca_)
        Cancelar();
    else if (Resultado && Resultado->ActiveSelf())
        NovoFechamento();
    else
        engine().LoadScene("Menu");
}

const JogoFechamento& Fechamentos::Jogo() const { return fechamento::JogosFechamento()[static_cast<std::size_t>(jogo_)]; }

void Fechamentos::EscolherJogo(int indice) {
    if (busca_ || indice < 0 || indice >= static_cast<int>(fechamento::JogosFechamento().size())) return;
    if (indice != jogo_) marcados_.clear();
    jogo_ = indice;
    for (std::size_t i = 0; i < Tabuleiros.size(); ++i) {
        const bool escolhido = static_cast<int>(i) == jogo_;
        Mostrar(Tabuleiros[i].painel, escolhido);
        if (GameObject* botao = Tabuleiros[i].botao) {
            // The chosen game's chip takes its colour; the others stay plain.
            botao->GetWidget().color = escolhido ? Cor() : CorNeutra;
            botao->GetWidget().textColor = escolhido ? Tinta() : TintaNeutra;
        }
    }
    opcao_ = 0;
    Atualizar();
}

void Fechamentos::MarcarNumero(int numero) {
    if (busca_) return;
    auto it = std::find(marcados_.begin(), marcados_.end(), numero);
    if (it != marcados_.end()) {
        marcados_.erase(it);
    } else {
        if (static_cast<int>(marcados_.size()) >= Jogo().maximoNumeros) {
            Escrever(MarcadosTx, "No máximo " + std::to_string(Jogo().maximoNumeros) + " números");
            return;
        }
        marcados_.insert(std::upper_bound(marcados_.begin(), marcados_.end(), numero), numero);
    }
    Atualizar();
}

void Fechamentos::Limpar() {
    if (busca_) return;
    marcados_.clear();
    Atualizar();
}

void Fechamentos::GarantiaAnterior() {
    if (busca_ || opcoes_.empty()) return;
    opcao_ = (opcao_ + static_cast<int>(opcoes_.size()) - 1) % static_cast<int>(opcoes_.size());
    Atualizar();
}

void Fechamentos::GarantiaSeguinte() {
    if (busca_ || opcoes_.empty()) return;
    opcao_ = (opcao_ + 1) % static_cast<int>(opcoes_.size());
    Atualizar();
}

std::optional<OpcaoGarantia> Fechamentos::GarantiaEscolhida() const {
    if (opcoes_.empty()) return std::nullopt;
    return opcoes_[static_cast<std::size_t>(opcao_)];
}

std::optional<fechamento::Garantia> Fechamentos::GarantiaAtual() const {
    auto opcao = GarantiaEscolhida();
    if (!opcao) return std::nullopt;
    std::string erro;
    return fechamento::GarantiaPara(Jogo(), static_cast<int>(marcados_.size()), opcao->acertos, opcao->condicao, erro);
}

long long Fechamentos::Custo(std::size_t bilhetes) const {
    auto preco = core::PrecoAposta(Jogo().chave, engine().GetSettings().ticketPrices);
    return static_cast<long long>(bilhetes) * preco.value_or(0);
}

void Fechamentos::Atualizar() {
    const JogoFechamento& jogo = Jogo();
    const int v = static_cast<int>(marcados_.size());
    // The guarantee chosen stays chosen while it can still be built.
    std::optional<OpcaoGarantia> antes = GarantiaEscolhida();
    opcoes_ = OpcoesDeGarantia(jogo, v);
    opcao_ = 0;
    if (antes)
        for (std::size_t i = 0; i < opcoes_.size(); ++i)
            if (opcoes_[i].acertos == antes->acertos && opcoes_[i].condicao == antes->condicao) opcao_ = static_cast<int>(i);

    const Tabuleiro* tabuleiro = jogo_ < static_cast<int>(Tabuleiros.size()) ? &Tabuleiros[static_cast<std::size_t>(jogo_)] : nullptr;
    if (tabuleiro) {
        const core::Modalidade& m = core::ModalidadeDe(jogo.chave);
        for (std::size_t i = 0; i < tabuleiro->teclas.size(); ++i) {
            const int numero = m.MenorNumero + static_cast<int>(i);
            const bool marcado = std::binary_search(marcados_.begin(), marcados_.end(), numero);
            Widget& w = tabuleiro->teclas[i]->GetWidget();
            w.color = marcado ? Cor() : CorTecla;
            w.textColor = marcado ? Tinta() : TintaTecla;
        }
    }

    Escrever(MarcadosTx, "Marcados: " + std::to_string(v) + " (de " + std::to_string(jogo.porBilhete) + " a " +
                             std::to_string(jogo.maximoNumeros) + ")");
    auto garantia = GarantiaAtual();
    if (v < jogo.porBilhete) {
        Escrever(GarantiaTx, "Marque pelo menos " + std::to_string(jogo.porBilhete) + " números");
        Escrever(EstimativaTx, "");
    } else if (!garantia) {
        Escrever(GarantiaTx, "Nenhuma garantia cabe nestes números");
        Escrever(EstimativaTx, "");
    } else {
        Escrever(GarantiaTx, TextoDaGarantia(jogo.chave, *GarantiaEscolhida()));
        const std::uint64_t minimo = fechamento::LimiteInferior(*garantia);
        Escrever(EstimativaTx, "No mínimo " + Plural(minimo, "bilhete", "bilhetes") + ", " +
                                   results::Reais(Custo(minimo)) + " (" +
                                   results::Reais(Custo(1)) + " cada)");
    }
    if (BtnCalcular) BtnCalcular->GetWidget().interactable = garantia.has_value();
}

void Fechamentos::MostrarCalculando(bool calculando) {
    Mostrar(Progresso, calculando);
    Mostrar(BtnCancelar, calculando);
    Mostrar(BtnCalcular, !calculando);
}

void Fechamentos::Calcular() {
    auto garantia = GarantiaAtual();
    if (busca_ || !garantia) return;
    fechamento::Pedido pedido;
    pedido.garantia = *garantia;
    // The same numbers and guarantee give the same tickets every time.
    pedido.semente = 1;
    busca_ = std::make_unique<fechamento::BuscaFechamento>(pedido);
    garantiaCalculada_ = garantia;
    numerosCalculados_ = marcados_;
    MostrarCalculando(true);
    if (BarraProgresso) BarraProgresso->GetWidget().rect.w = 0;
    Escrever(ProgressoTx, "Calculando… 0%");
    StartRoutine("Calcular", CalcularAosPoucos());
}

Routine Fechamentos::CalcularAosPoucos() {
    while (!busca_->Avancar(kTrabalhoPorQuadro)) {
        const double parte = busca_->Progresso();
        if (BarraProgresso) BarraProgresso->GetWidget().rect.w = static_cast<float>(larguraBarra * parte);
        const std::size_t melhor = busca_->MelhorTamanho();
        Escrever(ProgressoTx, "Calculando… " + std::to_string(static_cast<int>(std::floor(parte * 100))) + "%" +
                                  (melhor ? " · " + Plural(melhor, "bilhete", "bilhetes") : std::string()));
        co_await WaitUntil{};
    }
    fechamento::Fechamento f = busca_->Resultado();
    busca_.reset();
    MostrarCalculando(false);
    if (!f.verificado) {
        // Never shown a wheel the check refused; this would be a fault of the search.
        engine().GetLog().Write("Fechamento: a garantia não se confirmou");
        Escrever(EstimativaTx, "Não foi possível confirmar a garantia");
        co_return;
    }
    bilhetes_.clear();
    for (fechamento::Conjunto b : f.bilhetes) {
        std::vector<int> bilhete;
        for (std::size_t i = 0; i < numerosCalculados_.size(); ++i)
            if (b >> i & 1) bilhete.push_back(numerosCalculados_[i]);
        bilhetes_.push_back(std::move(bilhete));
    }
    const fechamento::Garantia& g = *garantiaCalculada_;
    Escrever(ResumoTx, Plural(bilhetes_.size(), "bilhete", "bilhetes") + " · " + results::Reais(Custo(bilhetes_.size())));
    Escrever(GarantiaResultadoTx, TextoDaGarantia(Jogo().chave, {g.acertos, g.condicao}));
    Escrever(ConferenciaTx, "Conferida uma a uma: as " + std::to_string(fechamento::Binomial(g.numeros, g.condicao)) +
                                " combinações de " + std::to_string(g.condicao) + " dos " + std::to_string(g.numeros) +
                                " números");
    pagina_ = 0;
    salvos_ = false;
    Escrever(AvisoTx, "");
    Mostrar(BtnMeusBilhetes, false);
    Mostrar(Mes, Jogo().chave == core::Chave::DiadeSorte);
    Escrever(MesTx, "Mês: " + std::string(core::ModalidadeDe(core::Chave::DiadeSorte).meses[static_cast<std::size_t>(mes_)]));
    if (BtnSalvar) BtnSalvar->GetWidget().interactable = true;
    Mostrar(BtnSalvar, true);
    if (ArrumarBolas) ArrumarBolas(g.porBilhete);
    MostrarPagina();
    Mostrar(Escolha, false);
    Mostrar(Resultado, true);
}

void Fechamentos::Cancelar() {
    if (!busca_) return;
    StopRoutines("Calcular");
    busca_.reset();
    MostrarCalculando(false);
    Atualizar();
}

void Fechamentos::MostrarPagina() {
    const int paginas = std::max<int>(1, static_cast<int>((bilhetes_.size() + kLinhasPorPagina - 1) / kLinhasPorPagina));
    pagina_ = std::clamp(pagina_, 0, paginas - 1);
    for (std::size_t r = 0; r < Linhas.size(); ++r) {
        const std::size_t i = static_cast<std::size_t>(pagina_) * kLinhasPorPagina + r;
        const bool mostrar = i < bilhetes_.size();
        Mostrar(Linhas[r].linha, mostrar);
        if (!mostrar) continue;
        Escrever(Linhas[r].indice, std::to_string(i + 1));
        for (std::size_t j = 0; j < Linhas[r].bolas.size(); ++j) {
            const bool ha = j < bilhetes_[i].size();
            Mostrar(Linhas[r].bolas[j], ha);
            if (!ha) continue;
            Linhas[r].bolas[j]->GetWidget().color = Cor();
            Escrever(Linhas[r].numeros[j], core::DoisDigitos(bilhetes_[i][j]));
            Linhas[r].numeros[j]->GetWidget().textColor = Tinta();
        }
    }
    Escrever(PaginaTx, "Página " + std::to_string(pagina_ + 1) + " de " + std::to_string(paginas));
    Mostrar(BtnPaginaAnterior, paginas > 1);
    Mostrar(BtnPaginaSeguinte, paginas > 1);
}

void Fechamentos::PaginaAnterior() {
    if (pagina_ > 0) --pagina_;
    MostrarPagina();
}

void Fechamentos::PaginaSeguinte() {
    ++pagina_;
    MostrarPagina();
}

void Fechamentos::MesAnterior() {
    mes_ = (mes_ + 11) % 12;
    Escrever(MesTx, "Mês: " + std::string(core::ModalidadeDe(core::Chave::DiadeSorte).meses[static_cast<std::size_t>(mes_)]));
}

void Fechamentos::MesSeguinte() {
    mes_ = (mes_ + 1) % 12;
    Escrever(MesTx, "Mês: " + std::string(core::ModalidadeDe(core::Chave::DiadeSorte).meses[static_cast<std::size_t>(mes_)]));
}

void Fechamentos::Salvar() {
    if (bilhetes_.empty() || salvos_) return;
    std::vector<core::Bilhete> novos;
    for (const std::vector<int>& b : bilhetes_) {
        core::Bilhete bilhete;
        bilhete.jogo = Jogo().chave;
        for (int n : b) bilhete.numeros.push_back(core::DoisDigitos(n));
        if (bilhete.jogo == core::Chave::DiadeSorte)
            bilhete.mes = std::string(core::ModalidadeDe(core::Chave::DiadeSorte).meses[static_cast<std::size_t>(mes_)]);
        novos.push_back(std::move(bilhete));
    }
    if (!core::AdicionarBilhetes(engine(), novos)) {
        Escrever(AvisoTx, "Não foi possível salvar os bilhetes");
        return;
    }
    salvos_ = true;
    if (BtnSalvar) BtnSalvar->GetWidget().interactable = false;
    Escrever(AvisoTx, Plural(novos.size(), "bilhete salvo", "bilhetes salvos") + " em Meus Bilhetes");
    if (ScreenRegistry::Find("MeusBilhetes")) {
        Mostrar(BtnSalvar, false);
        Mostrar(BtnMeusBilhetes, true);
    }
}

void Fechamentos::NovoFechamento() {
    Mostrar(Resultado, false);
    Mostrar(Escolha, true);
    Atualizar();
}

void Fechamentos::MeusBilhetes() { engine().LoadScene("MeusBilhetes"); }

}  // namespace varenda::wheeling
