// The player's tickets and what they won.
#include "results/MeusBilhetes.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/JogoSalvo.h"
#include "core/MenuManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace varenda::results {
namespace {

using core::Bilhete;
using core::Chave;

const std::string kErroConexao = "Erro de conexão com o servidor ! ";
const std::string kBuscando = "Buscando o resultado oficial…";
const std::string kExemplo = "Resultado de exemplo — sem conexão com o serviço oficial";

/// The most contests a field takes (far beyond any lottery's count).
constexpr int kMaiorConcurso = 999999;
/// How long the contest field rests before its number is taken (unit: second).
constexpr float kPausaDigitando = 0.6f;

// Where the parts of the check sit (unit: canvas pixel); the screen builds them there.
constexpr float kMargem = 20;
constexpr float kLargura = kCanvasWidth - 2 * kMargem;
constexpr float kPad = 10;
constexpr float kFaixaH = 36;
constexpr float kTopoCartoes = 530;   // under the message panel
constexpr float kAlturaRetentar = 98; // the retry button and its gap
constexpr float kEspaco = 10;
constexpr float kAcimaDoAviso = 56;  // the file notice's line at the bottom of the canvas

// The editor's number board.
constexpr float kTeclasTopo = 266;  // under the two rows of games
constexpr float kTecla = 64;
constexpr float kPasso = 70;

std::size_t IndiceDoJogo(Chave jogo) {
    const auto jogos = core::JogosDeBilhete();
    return static_cast<std::size_t>(std::find(jogos.begin(), jogos.end(), jogo) - jogos.begin());
}

std::string NomeDoJogo(Chave jogo) { return std::string(core::ModalidadeDe(jogo).Nome); }

std::optional<int> NumeroDoCampo(std::string_view texto) {
    while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
    int v = 0;
    auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    if (texto.empty() || erro != std::errc{} || fim != texto.data() + texto.size() || v < 1 || v > kMaiorConcurso)
        return std::nullopt;
    return v;
}

void Mostrar(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

void Texto(GameObject* o, const std::string& texto) {
    if (o) o->SetText(texto);
}

void Posicionar(GameObject* o, Rect r) {
    if (o) o->GetWidget().rect = r;
}

std::string Faixa(const Bilhete& b) {
    if (!b.concurso) return "confere com o último sorteio";
    const int ultimo = *b.concurso + b.concursos.value_or(1) - 1;
    if (ultimo == *b.concurso) return "concurso " + std::to_string(*b.concurso);
    return "concursos " + std::to_string(*b.concurso) + " a " + std::to_string(ultimo);
}

// Why a request failed, in words for the player.
std::string Motivo(const HttpResponse& r) {
    if (r.status == 0) return "O servidor não respondeu. Verifique a internet.";
    return "O servidor respondeu com o erro " + std::to_string(r.status) + ".";
}

// The screen's light or dark text, whichever reads better on `fundo` (by contrast of luminance).
Color Tinta(const MeusBilhetes::Cores& cores, Color fundo) {
    auto linear = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    auto luz = [&](Color c) { return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b); };
    auto contraste = [&](Color a, Color b) {
        const float la = luz(a), lb = luz(b);
        return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
    };
    return contraste(cores.texto, fundo) >= contraste(cores.textoEscuro, fundo) ? cores.texto : cores.textoEscuro;
}

std::string Quantos(std::size_t n, const char* um, const char* varios) {
    return std::to_string(n) + " " + (n == 1 ? um : varios);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The list and the check.

void MeusBilhetes::Start() {
    Carregar();
    Mostrar(tela.Editor, false);
    Mostrar(tela.PainelCopiar, false);
    Mostrar(tela.ConfirmarExclusao, false);
    Selecionar(0);
}

void MeusBilhetes::Carregar() {
    core::LeituraBilhetes lidos = core::CarregarBilhetes(engine());
    bilhetes_ = std::move(lidos.bilhetes);
    estadoArquivo_ = lidos.estado;
    const std::string nome = lidos.arquivoDeLado.empty() ? "" : lidos.arquivoDeLado.substr(1);
    std::string aviso;
    switch (lidos.estado) {
        case core::EstadoBilhetes::PostoDeLado:
            aviso = "Seus bilhetes não puderam ser lidos. O arquivo foi guardado como " + nome + ".";
            break;
        case core::EstadoBilhetes::EmParte:
            aviso = "Alguns bilhetes não puderam ser lidos." +
                    (nome.empty() ? std::string() : " Uma cópia do arquivo foi guardada como " + nome + ".");
            break;
        case core::EstadoBilhetes::Ilegivel:
            aviso = "Seus bilhetes não puderam ser lidos; o arquivo foi mantido como está.";
            break;
        default: break;
    }
    Texto(tela.AvisoArquivo, aviso);
    Mostrar(tela.AvisoArquivo, !aviso.empty());
}

void MeusBilhetes::Salvar() {
    if (estadoArquivo_ == core::EstadoBilhetes::Ilegivel) return;
    if (!core::SalvarBilhetes(engine(), bilhetes_)) engine().GetLog().Write("Nao foi possivel salvar Bilhetes.json");
}

void MeusBilhetes::Selecionar(std::size_t indice) {
    atual_ = bilhetes_.empty() ? 0 : std::min(indice, bilhetes_.size() - 1);
    concurso_.reset();
    mostrado_.reset();
    MostrarLista();
    Conferir();
}

void MeusBilhetes::MostrarLista() {
    const bool algum = !bilhetes_.empty();
    Mostrar(tela.Vazio, !algum);
    Mostrar(tela.LinhaConcurso, algum);
    Mostrar(tela.MensagemImg, algum);
    if (tela.BilheteAnterior) tela.BilheteAnterior->GetWidget().interactable = atual_ > 0;
    if (tela.BilheteSeguinte) tela.BilheteSeguinte->GetWidget().interactable = atual_ + 1 < bilhetes_.size();
    if (tela.EditarBilhete) tela.EditarBilhete->GetWidget().interactable = algum;
    if (tela.ExcluirBilhete) tela.ExcluirBilhete->GetWidget().interactable = algum;
    if (!algum) {
        Texto(tela.BilheteTitulo, "Nenhum bilhete");
        return;
    }
    const Bilhete& b = bilhetes_[atual_];
    Texto(tela.BilheteTitulo, "Bilhete " + std::to_string(atual_ + 1) + " de " + std::to_string(bilhetes_.size()) + "\n" +
                                  NomeDoJogo(b.jogo) + " · " + Quantos(b.numeros.size(), "número", "números"));
}

void MeusBilhetes::BilheteAnterior() {
    if (atual_ > 0) Selecionar(atual_ - 1);
}

void MeusBilhetes::BilheteSeguinte() {
    if (atual_ + 1 < bilhetes_.size()) Selecionar(atual_ + 1);
}

std::string MeusBilhetes::Caminho(Chave jogo, std::optional<int> concurso) const {
    std::string ultimo(*core::ModalidadeDe(jogo).CaminhoResultado);  // "/Loterias/MegaSena.json"
    if (!concurso) return ultimo;
    return ultimo.substr(0, ultimo.size() - 5) + "/" + std::to_string(*concurso) + ".json";
}

std::optional<int> MeusBilhetes::ProximoConcurso(Chave jogo) const {
    auto it = servidor_.find(jogo);
    if (it == servidor_.end() || !it->second.ultimo) return std::nullopt;
    const ConcursoOficial& u = *it->second.ultimo;
    if (u.proximo && *u.proximo > 0) return u.proximo;
    return u.concurso ? std::optional<int>(*u.concurso + 1) : std::nullopt;
}

std::optional<int> MeusBilhetes::ConcursoDoBilhete(const Bilhete& b) const {
    auto it = servidor_.find(b.jogo);
    if (it == servidor_.end() || !it->second.ultimo) return b.concurso;
    const int ultimo = *it->second.ultimo->concurso;
    if (!b.concurso) return ultimo;
    // The last of its contests already drawn; the first while none is.
    const int primeiro = *b.concurso, fim = primeiro + b.concursos.value_or(1) - 1;
    return std::clamp(ultimo, primeiro, fim);
}

void MeusBilhetes::Conferir() {
    if (bilhetes_.empty()) {
        MostrarEstado(Estado::SemBilhete, "");
        return;
    }
    const Bilhete& b = bilhetes_[atual_];
    Servidor& s = servidor_[b.jogo];
    if (!s.ultimo) {
        if (concurso_) mostrado_ = concurso_;
        Buscar(b.jogo, std::nullopt);
        return;
    }
    const int ultimo = *s.ultimo->concurso;
    const int alvo = concurso_ ? *concurso_ : ConcursoDoBilhete(b).value_or(ultimo);
    mostrado_ = alvo;
    if (tela.Concurso && tela.Concurso->Text() != std::to_string(alvo)) tela.Concurso->SetText(std::to_string(alvo));
    esperaDigitado_ = -1;
    if (alvo == ultimo) return MostrarConferencia(b, *s.ultimo);
    if (alvo > ultimo) {
        LayoutBilhete(b, {}, false, false);
        return MostrarEstado(Estado::NaoSorteado, "Concurso " + std::to_string(alvo) + " ainda não sorteado",
                             "O último sorteio da " + NomeDoJogo(b.jogo) + " é o concurso " + std::to_string(ultimo) + ".");
    }
    if (auto it = s.arquivo.find(alvo); it != s.arquivo.end()) return MostrarConferencia(b, it->second);
    if (s.ausentes.count(alvo)) {
        LayoutBilhete(b, {}, false, false);
        return MostrarEstado(Estado::Ausente, "O servidor não tem o concurso " + std::to_string(alvo),
                             "Escolha outro concurso com as setas ou digite o número.");
    }
    Buscar(b.jogo, alvo);
}

void MeusBilhetes::Buscar(Chave jogo, std::optional<int> concurso) {
    Engine& e = engine();
    pedido_.request = e.GetHttp().Get(e.GetSettings().resultsServer + Caminho(jogo, concurso));
    pedido_.jogo = jogo;
    pedido_.concurso = concurso;
    pedido_.ativo = true;
    if (!bilhetes_.empty()) LayoutBilhete(bilhetes_[atual_], {}, false, false);
    MostrarEstado(Estado::Buscando, kBuscando);
}

void MeusBilhetes::Recebido() {
    pedido_.ativo = false;
    const HttpResponse& r = pedido_.request.Response();
    Servidor& s = servidor_[pedido_.jogo];
    const core::Modalidade& m = core::ModalidadeDe(pedido_.jogo);
    if (!r.Ok()) {
        engine().GetLog().Write("ERROR: " + r.error);
        // An archive the server answers it does not have is a contest it lacks, not a failure.
        if (r.status == 404 && pedido_.concurso) {
            s.ausentes[*pedido_.concurso] = true;
            return Conferir();
        }
        return MostrarEstado(Estado::Erro, kErroConexao, Motivo(r));
    }
    std::optional<ConcursoOficial> doc = LerConcursoOficial(r.body);
    const bool valido = doc && doc->concurso && static_cast<int>(doc->dezenas.size()) == *m.NumerosResultado &&
                        (m.meses.empty() || doc->mes) && (!pedido_.concurso || doc->concurso == pedido_.concurso);
    if (!valido) {
        engine().GetLog().Write("ERROR: resposta sem um resultado valido de " + Caminho(pedido_.jogo, pedido_.concurso));
        return MostrarEstado(Estado::Erro, kErroConexao, "A resposta do servidor não é um resultado válido.");
    }
    if (pedido_.concurso) s.arquivo[*pedido_.concurso] = std::move(*doc);
    else s.ultimo = std::move(*doc);
    // A new contest's default in an open editor waits for this answer.
    if (tela.Editor && tela.Editor->ActiveSelf() && !concursoTocado_ && rascunho_.jogo == pedido_.jogo) {
        rascunho_.concurso = ProximoConcurso(rascunho_.jogo);
        AtualizarEditor();
    }
    Conferir();
}

void MeusBilhetes::MostrarEstado(Estado estado, const std::string& texto, const std::string& motivo) {
    estado_ = estado;
    const bool algum = !bilhetes_.empty();
    Mostrar(tela.TentarNovamente, estado == Estado::Erro);
    Mostrar(tela.BlocoSorteio, estado == Estado::Conferido);
    Mostrar(tela.BlocoPremios, estado == Estado::Conferido);
    Mostrar(tela.BlocoBilhete, algum);
    Texto(tela.mensagem, texto);
    Texto(tela.MotivoErro, motivo);
    // A message alone sits in the middle of its panel; with a reason, the reason goes under it.
    if (tela.mensagem && tela.MensagemImg) {
        const Rect painel = tela.MensagemImg->GetWidget().rect;
        tela.mensagem->GetWidget().rect = motivo.empty() ? Rect{12, 0, painel.w - 24, painel.h} : Rect{12, 6, painel.w - 24, 42};
    }
    Color painel = cores.painelEspera, tinta = cores.texto;
    if (estado == Estado::Erro) painel = cores.painelErro, tinta = cores.textoErro;
    else if (estado == Estado::NaoSorteado || estado == Estado::Ausente) painel = cores.painelInfo, tinta = cores.textoInfo;
    if (tela.MensagemImg) tela.MensagemImg->SetColor(painel);
    if (tela.mensagem) tela.mensagem->GetWidget().color = tinta;
    if (tela.MotivoErro) tela.MotivoErro->GetWidget().color = estado == Estado::Erro ? cores.texto : tinta;
    if (estado != Estado::Conferido && algum) {
        const Bilhete& b = bilhetes_[atual_];
        std::string info = "Bilhete: " + Faixa(b);
        Texto(tela.ConcursoInfo, info);
        // The ticket's card moves up under the retry button, or to the top when there is none.
        const float y = kTopoCartoes + (estado == Estado::Erro ? kAlturaRetentar : 0);
        if (tela.BlocoBilhete) tela.BlocoBilhete->GetWidget().rect.y = y;
    }
}

void MeusBilhetes::MostrarConferencia(const Bilhete& b, const ConcursoOficial& c) {
    const Conferencia r = results::Conferir(b.jogo, b.numeros, b.mes, c);
    const int k = static_cast<int>(c.dezenas.size());
    LayoutSorteio(b.jogo, k);
    for (int i = 0; i < kMaisSorteados; ++i) {
        const bool usado = i < k;
        Mostrar(tela.N[i], usado);
        Mostrar(tela.CasaN[i], usado);
        if (usado) Texto(tela.N[i], c.dezenas[static_cast<std::size_t>(i)]);
    }
    Texto(tela.LegendaSorteio, (c.exemplo ? "Exemplo · concurso " : "Sorteio do concurso ") + std::to_string(*c.concurso) +
                                   (c.data.empty() ? "" : " · " + c.data));
    Texto(tela.Mes, c.mes.value_or(""));
    LayoutBilhete(b, r.acertos, r.acertouMes, true);
    MostrarEstado(Estado::Conferido, c.exemplo ? kExemplo : "Resultado oficial do concurso " + std::to_string(*c.concurso));
    if (c.exemplo) {
        if (tela.MensagemImg) tela.MensagemImg->SetColor(cores.painelExemplo);
        if (tela.mensagem) tela.mensagem->GetWidget().color = cores.textoEscuro;
    }
    const float fim = tela.BlocoBilhete->GetWidget().rect.y + tela.BlocoBilhete->GetWidget().rect.h + kEspaco;
    LayoutPremios(r, fim, b.concurso && b.concursos.value_or(1) > 1);
    Resumir();

    // Where this contest stands among the ticket's own.
    std::string info = "Bilhete: " + Faixa(b);
    if (b.concurso) {
        const int fimBilhete = *b.concurso + b.concursos.value_or(1) - 1;
        if (*c.concurso < *b.concurso || *c.concurso > fimBilhete) info = "Fora do bilhete (" + Faixa(b) + ")";
    }
    Texto(tela.ConcursoInfo, info);
}

void MeusBilhetes::LayoutSorteio(Chave jogo, int sorteados) {
    const bool mes = jogo == Chave::DiadeSorte;
    const int colunas = sorteados > 10 ? 10 : sorteados;
    const float celula = std::floor((kLargura - 2 * kPad) / std::max(colunas, 1));
    const float lado = std::min(celula, 60.0f);
    const float esquerda = kPad + std::floor((kLargura - 2 * kPad - celula * colunas) / 2);
    float y = kFaixaH + 6;
    for (int i = 0; i < sorteados && i < kMaisSorteados; ++i) {
        const float x = esquerda + (i % colunas) * celula, top = y + (i / colunas) * 62;
        Posicionar(tela.CasaN[i], {x + (celula - lado) / 2 + 2, top + 2, lado - 4, lado - 4});
        Posicionar(tela.N[i], {0, 0, lado - 4, lado - 4});
        if (tela.CasaN[i]) tela.CasaN[i]->SetColor(cores.jogo[IndiceDoJogo(jogo)]);
        if (tela.N[i]) tela.N[i]->GetWidget().color = Tinta(cores, cores.jogo[IndiceDoJogo(jogo)]);
    }
    y += ((sorteados + colunas - 1) / colunas) * 62;
    Mostrar(tela.RotuloMes, mes);
    Mostrar(tela.CasaMes, mes);
    Mostrar(tela.Mes, mes);
    if (mes) {
        Posicionar(tela.RotuloMes, {kPad, y, 220, 44});
        Posicionar(tela.CasaMes, {230, y + 2, 110, 40});
        y += 48;
    }
    if (tela.BlocoSorteio) tela.BlocoSorteio->GetWidget().rect = {kMargem, kTopoCartoes, kLargura, y + kPad};
}

void MeusBilhetes::LayoutBilhete(const Bilhete& b, const std::vector<std::string>& acertos, bool acertouMes,
                                 bool conferido) {
    const int n = static_cast<int>(b.numeros.size());
    constexpr int kColunas = 10;
    constexpr float kLinha = 46;
    const float celula = std::floor((kLargura - 2 * kPad) / kColunas);
    const float top = kFaixaH + 8;
    for (int i = 0; i < kMaisNumerosBilhete; ++i) {
        const bool usado = i < n;
        Mostrar(tela.Numero[i], usado);
        Mostrar(tela.CasaNumero[i], usado);
        if (!usado) continue;
        const std::string& numero = b.numeros[static_cast<std::size_t>(i)];
        const bool acerto = std::find(acertos.begin(), acertos.end(), numero) != acertos.end();
        const float x = kPad + (i % kColunas) * celula, y = top + (i / kColunas) * kLinha;
        Posicionar(tela.CasaNumero[i], {x + 2, y + 2, celula - 4, kLinha - 4});
        Posicionar(tela.Numero[i], {0, 0, celula - 4, kLinha - 4});
        // A hit: the gold chip and a check, so it reads without colour too.
        Texto(tela.Numero[i], acerto ? numero + "✓" : numero);
        if (tela.CasaNumero[i]) tela.CasaNumero[i]->SetColor(acerto ? cores.destaque : cores.superficie);
        if (tela.Numero[i]) tela.Numero[i]->GetWidget().color = acerto ? cores.textoEscuro : cores.texto;
    }
    float y = top + ((n + kColunas - 1) / kColunas) * kLinha;
    std::string legenda = "Seu bilhete";
    if (conferido) legenda += ": " + Quantos(acertos.size(), "acerto", "acertos");
    if (b.mes) {
        legenda += " · Mês " + *b.mes;
        if (conferido) legenda += acertouMes ? " ✓" : " ✗";
    }
    Texto(tela.LegendaBilhete, legenda);
    if (tela.BlocoBilhete) {
        Rect& r = tela.BlocoBilhete->GetWidget().rect;
        r = {kMargem, tela.BlocoSorteio ? tela.BlocoSorteio->GetWidget().rect.y + tela.BlocoSorteio->GetWidget().rect.h + kEspaco
                                        : kTopoCartoes,
             kLargura, y + kPad};
    }
}

float MeusBilhetes::LayoutPremios(const std::optional<Conferencia>& r, float y, bool resumo) {
    constexpr float kLinha = 40;
    float top = kFaixaH + 6;
    const std::size_t faixas = r ? r->faixas.size() : 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kMaisFaixas); ++i) {
        const bool usado = i < faixas;
        Mostrar(tela.FaixaDescricao[i], usado);
        Mostrar(tela.FaixaQuantidade[i], usado);
        Mostrar(tela.FaixaValor[i], usado);
        if (!usado) continue;
        const PremioFaixa& p = r->faixas[i];
        const float linha = top + static_cast<float>(i) * kLinha;
        Posicionar(tela.FaixaDescricao[i], {kPad, linha, 170, kLinha});
        Posicionar(tela.FaixaQuantidade[i], {kPad + 170, linha, 240, kLinha});
        Posicionar(tela.FaixaValor[i], {kLargura - kPad - 250, linha, 250, kLinha});
        Texto(tela.FaixaDescricao[i], p.descricao);
        Texto(tela.FaixaQuantidade[i], std::to_string(p.quantidade) + " × " +
                                           (p.centavosPorPremio ? Reais(*p.centavosPorPremio) : "valor a divulgar"));
        Texto(tela.FaixaValor[i], p.centavosPorPremio ? Reais(p.centavos) : "a divulgar");
    }
    top += static_cast<float>(faixas) * kLinha + (faixas ? 6 : 0);
    Posicionar(tela.RotuloTotal, {kPad, top, 240, 52});
    Posicionar(tela.TotalPremio, {kPad + 240, top, kLargura - 2 * kPad - 240, 52});
    Texto(tela.RotuloTotal, resumo ? "Neste concurso" : faixas ? "Total" : "Resultado");
    std::string total = r ? TextoDoTotal(*r) : "";
    // A tier won whose value the operator has not given yet is owed all the same.
    if (r && r->Premiado() && !r->valoresConhecidos)
        total = r->totalCentavos > 0 ? total + " + a divulgar" : "Prêmio a divulgar";
    Texto(tela.TotalPremio, total);
    if (tela.TotalPremio) tela.TotalPremio->GetWidget().color = r && r->Premiado() ? cores.destaque : cores.textoApagado;
    top += 52;
    Mostrar(tela.TotalConcursos, resumo);
    if (resumo) {
        Posicionar(tela.TotalConcursos, {kPad, top, kLargura - 2 * kPad, 40});
        top += 40;
    }
    if (tela.BlocoPremios) tela.BlocoPremios->GetWidget().rect = {kMargem, y, kLargura, std::min(top + kPad, engine().CanvasHeight() - kAcimaDoAviso - y)};
    return y + top + kPad;
}

void MeusBilhetes::Resumir() {
    if (bilhetes_.empty() || estado_ != Estado::Conferido) return;
    const Bilhete& b = bilhetes_[atual_];
    Servidor& s = servidor_[b.jogo];
    if (!b.concurso || b.concursos.value_or(1) < 2 || !s.ultimo) return;
    const int ultimo = *s.ultimo->concurso, primeiro = *b.concurso;
    const int fim = std::min(primeiro + *b.concursos - 1, ultimo);
    std::int64_t total = 0;
    int fora = 0;
    bool aDivulgar = false, buscando = false;
    for (int c = primeiro; c <= fim; ++c) {
        const ConcursoOficial* doc = c == ultimo ? &*s.ultimo : nullptr;
        if (auto it = s.arquivo.find(c); !doc && it != s.arquivo.end()) doc = &it->second;
        if (doc) {
            const Conferencia r = results::Conferir(b.jogo, b.numeros, b.mes, *doc);
            total += r.totalCentavos;
            aDivulgar |= r.Premiado() && !r.valoresConhecidos;
        } else if (s.ausentes.count(c)) {
            ++fora;
        } else {
            buscando = true;
            if (!pedidoResumo_.ativo) {
                pedidoResumo_.request =
                    engine().GetHttp().Get(engine().GetSettings().resultsServer + Caminho(b.jogo, c));
                pedidoResumo_.jogo = b.jogo;
                pedidoResumo_.concurso = c;
                pedidoResumo_.ativo = true;
            }
        }
    }
    std::string texto = fim == primeiro ? "No concurso " + std::to_string(primeiro)
                                        : "Nos concursos " + std::to_string(primeiro) + " a " + std::to_string(fim);
    texto += ": " + (total > 0 ? Reais(total) : std::string(aDivulgar ? "a divulgar" : "não premiado"));
    if (total > 0 && aDivulgar) texto += " + a divulgar";
    if (buscando) texto += " (buscando…)";
    else if (fora) texto += " (" + Quantos(static_cast<std::size_t>(fora), "fora", "fora") + " do servidor)";
    Texto(tela.TotalConcursos, texto);
}

void MeusBilhetes::ConcursoAnterior() {
    if (bilhetes_.empty()) return;
    const int base = mostrado_ ? *mostrado_ : ConcursoDoBilhete(bilhetes_[atual_]).value_or(2);
    concurso_ = std::max(1, base - 1);
    Conferir();
}

void MeusBilhetes::ConcursoSeguinte() {
    if (bilhetes_.empty()) return;
    const Bilhete& b = bilhetes_[atual_];
    const int base = mostrado_ ? *mostrado_ : ConcursoDoBilhete(b).value_or(0);
    // One past the last draw (to see that it is not drawn yet), or to the ticket's last contest.
    int limite = kMaiorConcurso;
    if (auto it = servidor_.find(b.jogo); it != servidor_.end() && it->second.ultimo) {
        limite = *it->second.ultimo->concurso + 1;
        if (b.concurso) limite = std::max(limite, *b.concurso + b.concursos.value_or(1) - 1);
    }
    concurso_ = std::min(base + 1, limite);
    Conferir();
}

void MeusBilhetes::TentarNovamente() { Conferir(); }

void MeusBilhetes::Digitado(const std::string& texto) {
    digitado_ = texto;
    esperaDigitado_ = kPausaDigitando;
}

void MeusBilhetes::Update() {
    if (engine().GetInput().CancelDown()) {
        // One press closes the topmost thing open, or leaves the screen.
        if (tela.ConfirmarExclusao && tela.ConfirmarExclusao->ActiveSelf()) ExcluirNao();
        else if (tela.PainelCopiar && tela.PainelCopiar->ActiveSelf()) FecharCopiar();
        else if (tela.Editor && tela.Editor->ActiveSelf()) CancelarBilhete();
        else {
            const std::string& volta = core::MenuManager::NomeCena;
            engine().LoadScene(volta.empty() ? "Menu" : volta);
        }
    }
    if (pedido_.ativo && pedido_.request.Done()) Recebido();
    if (pedidoResumo_.ativo && pedidoResumo_.request.Done()) {
        // One more contest of the ticket: kept like any other, or known to be missing; a
        // failure leaves the total as it stands (the contest shown says what went wrong).
        pedidoResumo_.ativo = false;
        const HttpResponse& r = pedidoResumo_.request.Response();
        Servidor& s = servidor_[pedidoResumo_.jogo];
        const int c = *pedidoResumo_.concurso;
        std::optional<ConcursoOficial> doc = r.Ok() ? LerConcursoOficial(r.body) : std::nullopt;
        const auto k = static_cast<std::size_t>(*core::ModalidadeDe(pedidoResumo_.jogo).NumerosResultado);
        if (doc && doc->concurso == c && doc->dezenas.size() == k) {
            s.arquivo[c] = std::move(*doc);
            Resumir();
        } else if (r.status == 404) {
            s.ausentes[c] = true;
            Resumir();
        } else {
            Texto(tela.TotalConcursos, "Total dos concursos indisponível");
        }
    }
    if (pedidoEditor_.ativo && pedidoEditor_.request.Done()) {
        // Only a good answer counts here: without one the field stays empty (the latest draw).
        pedidoEditor_.ativo = false;
        const HttpResponse& r = pedidoEditor_.request.Response();
        std::optional<ConcursoOficial> doc = r.Ok() ? LerConcursoOficial(r.body) : std::nullopt;
        Servidor& s = servidor_[pedidoEditor_.jogo];
        if (doc && doc->concurso && !s.ultimo) {
            s.ultimo = std::move(*doc);
            if (tela.Editor && tela.Editor->ActiveSelf() && !concursoTocado_ && rascunho_.jogo == pedidoEditor_.jogo) {
                rascunho_.concurso = ProximoConcurso(rascunho_.jogo);
                AtualizarEditor();
            }
        }
    }
    if (esperaDigitado_ >= 0) {
        esperaDigitado_ -= engine().GetTime().deltaTime;
        if (esperaDigitado_ < 0 && !bilhetes_.empty()) {
            if (std::optional<int> v = NumeroDoCampo(digitado_)) {
                concurso_ = v;
                Conferir();
            } else {
                Texto(tela.ConcursoInfo, "Digite o número do concurso");
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Deleting and copying.

void MeusBilhetes::ExcluirBilhete() {
    if (!bilhetes_.empty()) Mostrar(tela.ConfirmarExclusao, true);
}

void MeusBilhetes::ExcluirSim() {
    Mostrar(tela.ConfirmarExclusao, false);
    if (bilhetes_.empty() || estadoArquivo_ == core::EstadoBilhetes::Ilegivel) return;
    bilhetes_.erase(bilhetes_.begin() + static_cast<std::ptrdiff_t>(atual_));
    Salvar();
    Selecionar(atual_ > 0 && atual_ >= bilhetes_.size() ? bilhetes_.size() - 1 : atual_);
}

void MeusBilhetes::ExcluirNao() { Mostrar(tela.ConfirmarExclusao, false); }

std::vector<std::pair<Chave, core::Modo>> ModosDeCopia() {
    std::vector<std::pair<Chave, core::Modo>> modos;
    for (Chave chave : core::JogosDeBilhete())
        for (const core::ModoJogo& m : core::ModalidadeDe(chave).Modos) modos.emplace_back(chave, m.modo);
    return modos;
}

void MeusBilhetes::PreencherFontes() {
    auto resumo = [](const std::vector<std::string>& numeros) {
        std::string s;
        for (std::size_t i = 0; i < numeros.size() && i < 7; ++i) s += (i ? " " : "") + numeros[i];
        if (numeros.size() > 7) s += " …";
        return s;
    };
    auto preencher = [&](Fonte& f, Chave chave, std::vector<std::string> numeros, std::optional<std::string> mes) {
        Bilhete b = core::Arrumado(Bilhete{chave, std::move(numeros), std::move(mes), std::nullopt, std::nullopt});
        if (std::optional<std::string> problema = core::ProblemaDoBilhete(b)) {
            f.detalhe = Quantos(b.numeros.size(), "número", "números") + ": não é um bilhete";
            if (chave == Chave::LotoMania) f.detalhe = Quantos(b.numeros.size(), "número", "números") + " (o bilhete tem 50)";
            return;
        }
        f.detalhe = resumo(b.numeros) + (b.mes ? " · " + *b.mes : "");
        f.bilhete = std::move(b);
    };
    std::size_t i = 0;
    for (const auto& [chave, qual] : ModosDeCopia()) {
        if (i + 6 > fontes_.size()) break;  // the wheeling's six keep their places
        Fonte& f = fontes_[i++];
        const std::string titulo =
            NomeDoJogo(chave) + (qual == core::Modo::Globo ? " do globo" : " automático");
        f = Fonte{std::nullopt, titulo, "nenhum jogo salvo"};
        const core::ModoJogo* modo = core::ModoDe(chave, qual);
        std::optional<core::DocumentoSalvo> doc = modo ? core::LerJogo(engine(), modo->Arquivo) : std::nullopt;
        if (!doc) continue;
        std::vector<std::string> numeros;
        for (int k = 1; k <= 100; ++k)
            if (std::optional<std::string> t = doc->Texto("n" + std::to_string(k))) numeros.push_back(*t);
            else break;
        preencher(f, chave, std::move(numeros),
                  core::ModalidadeDe(chave).meses.empty() ? std::nullopt : doc->Texto("Mes"));
    }
    // The wheeling's file holds six Mega-Sena games of six, one after the other.
    const core::ModoJogo* roda = core::ModoDe(Chave::MegaSenaDesdobramento, core::Modo::Desdobramento);
    std::optional<core::DocumentoSalvo> doc = core::LerJogo(engine(), roda->Arquivo);
    for (int j = 0; j < 6; ++j) {
        Fonte& f = fontes_[i++];
        f = Fonte{std::nullopt, "Desdobramento, jogo " + std::to_string(j + 1), "nenhum jogo salvo"};
        if (!doc) continue;
        std::vector<std::string> numeros;
        for (int k = 1; k <= 6; ++k)
            if (std::optional<std::string> t = doc->Texto("n" + std::to_string(j * 6 + k))) numeros.push_back(*t);
        preencher(f, Chave::MegaSena, std::move(numeros), std::nullopt);
    }
    for (std::size_t k = 0; k < fontes_.size(); ++k) {
        GameObject* botao = tela.Copiar[k];
        if (!botao) continue;
        botao->SetText(fontes_[k].titulo + "\n" + fontes_[k].detalhe);
        botao->GetWidget().interactable = fontes_[k].bilhete.has_value();
    }
}

void MeusBilhetes::CopiarJogo() {
    PreencherFontes();
    Mostrar(tela.PainelCopiar, true);
}

void MeusBilhetes::FecharCopiar() { Mostrar(tela.PainelCopiar, false); }

void MeusBilhetes::Copiar(int fonte) {
    if (fonte < 0 || fonte >= kFontesDeCopia || !fontes_[static_cast<std::size_t>(fonte)].bilhete) return;
    if (estadoArquivo_ == core::EstadoBilhetes::Ilegivel || bilhetes_.size() >= core::kMaximoBilhetes) return;
    Bilhete b = *fontes_[static_cast<std::size_t>(fonte)].bilhete;
    // Bet for the next contest, as a ticket bought today is; checked against the latest draw
    // while the next one is not known.
    b.concurso = ProximoConcurso(b.jogo);
    if (b.concurso) b.concursos = 1;
    bilhetes_.push_back(std::move(b));
    Salvar();
    FecharCopiar();
    Selecionar(bilhetes_.size() - 1);
}

// ---------------------------------------------------------------------------------------------
// The editor.

void MeusBilhetes::NovoBilhete() {
    if (estadoArquivo_ == core::EstadoBilhetes::Ilegivel) return;
    editando_.reset();
    concursoTocado_ = false;
    rascunho_ = Bilhete{};
    rascunho_.jogo = bilhetes_.empty() ? Chave::MegaSena : bilhetes_[atual_].jogo;
    EscolherJogo(rascunho_.jogo);
    MostrarEditor();
}

void MeusBilhetes::EditarBilhete() {
    if (bilhetes_.empty() || estadoArquivo_ == core::EstadoBilhetes::Ilegivel) return;
    editando_ = atual_;
    concursoTocado_ = true;
    rascunho_ = bilhetes_[atual_];
    MostrarEditor();
}

void MeusBilhetes::MostrarEditor() {
    Texto(tela.EditorTitulo, editando_ ? "Editar bilhete" : "Novo bilhete");
    Mostrar(tela.Editor, true);
    AtualizarEditor();
}

void MeusBilhetes::EscolherJogo(Chave jogo) {
    if (rascunho_.jogo != jogo) rascunho_.numeros.clear();
    rascunho_.jogo = jogo;
    if (jogo != Chave::DiadeSorte) rascunho_.mes.reset();
    if (!concursoTocado_) {
        rascunho_.concurso = ProximoConcurso(jogo);
        // Its next contest is asked for; the answer fills the field if the player has not.
        const bool pedido = (pedido_.ativo && pedido_.jogo == jogo && !pedido_.concurso) ||
                            (pedidoEditor_.ativo && pedidoEditor_.jogo == jogo);
        if (!rascunho_.concurso && !pedido) {
            pedidoEditor_.request =
                engine().GetHttp().Get(engine().GetSettings().resultsServer + Caminho(jogo, std::nullopt));
            pedidoEditor_.jogo = jogo;
            pedidoEditor_.ativo = true;
        }
    }
    AtualizarEditor();
}

void MeusBilhetes::Tecla(int numero) {
    const std::string texto = core::DoisDigitos(numero);
    auto& nums = rascunho_.numeros;
    auto it = std::find(nums.begin(), nums.end(), texto);
    const core::TamanhoAposta& a = core::ApostaDe(rascunho_.jogo);
    if (it != nums.end()) {
        nums.erase(it);
    } else if (static_cast<int>(nums.size()) >= a.maximo) {
        AtualizarEditor();
        Texto(tela.EditorAviso, "No máximo " + std::to_string(a.maximo) + " números");
        return;
    } else {
        nums.push_back(texto);
    }
    rascunho_ = core::Arrumado(std::move(rascunho_));
    AtualizarEditor();
}

void MeusBilhetes::EscolherMes(int indice) {
    const auto& meses = core::ModalidadeDe(Chave::DiadeSorte).meses;
    if (indice < 0 || indice >= static_cast<int>(meses.size()) || rascunho_.jogo != Chave::DiadeSorte) return;
    rascunho_.mes = std::string(meses[static_cast<std::size_t>(indice)]);
    AtualizarEditor();
}

void MeusBilhetes::LimparNumeros() {
    rascunho_.numeros.clear();
    AtualizarEditor();
}

void MeusBilhetes::MenosConcursos() {
    rascunho_.concursos = std::max(1, rascunho_.concursos.value_or(1) - 1);
    AtualizarEditor();
}

void MeusBilhetes::MaisConcursos() {
    rascunho_.concursos = std::min(core::kMaximoConcursos, rascunho_.concursos.value_or(1) + 1);
    AtualizarEditor();
}

void MeusBilhetes::DigitadoBilhete(const std::string& texto) {
    concursoTocado_ = true;
    std::string limpo;
    for (char c : texto)
        if (c != ' ') limpo += c;
    rascunho_.concurso = limpo.empty() ? std::nullopt : NumeroDoCampo(limpo);
    if (!limpo.empty() && !rascunho_.concurso) Texto(tela.EditorAviso, "Digite o número do concurso");
}

void MeusBilhetes::SalvarBilhete() {
    Bilhete b = core::Arrumado(rascunho_);
    if (tela.ConcursoBilhete && !tela.ConcursoBilhete->Text().empty() && !NumeroDoCampo(tela.ConcursoBilhete->Text())) {
        Texto(tela.EditorAviso, "Digite o número do concurso");
        return;
    }
    if (!b.concurso) b.concursos.reset();
    else if (!b.concursos) b.concursos = 1;
    if (std::optional<std::string> problema = core::ProblemaDoBilhete(b)) {
        Texto(tela.EditorAviso, *problema);
        if (tela.EditorAviso) tela.EditorAviso->GetWidget().color = cores.destaque;
        return;
    }
    std::size_t indice;
    if (editando_ && *editando_ < bilhetes_.size()) {
        bilhetes_[*editando_] = std::move(b);
        indice = *editando_;
    } else {
        if (bilhetes_.size() >= core::kMaximoBilhetes) return;
        bilhetes_.push_back(std::move(b));
        indice = bilhetes_.size() - 1;
    }
    Salvar();
    Mostrar(tela.Editor, false);
    Selecionar(indice);
}

void MeusBilhetes::CancelarBilhete() { Mostrar(tela.Editor, false); }

void MeusBilhetes::AtualizarEditor() {
    const Chave jogo = rascunho_.jogo;
    const core::Modalidade& m = core::ModalidadeDe(jogo);
    const core::TamanhoAposta& a = core::ApostaDe(jogo);
    const Color cor = cores.jogo[IndiceDoJogo(jogo)];
    if (tela.EditorBarra) tela.EditorBarra->SetColor(cor);
    if (tela.EditorTitulo) tela.EditorTitulo->GetWidget().color = Tinta(cores, cor);
    for (std::size_t i = 0; i < tela.Jogos.size(); ++i) {
        GameObject* botao = tela.Jogos[i];
        if (!botao) continue;
        const bool escolhido = core::JogosDeBilhete()[i] == jogo;
        const Color fundo = escolhido ? cores.jogo[i] : cores.botaoNeutro;
        botao->SetColor(fundo);
        botao->GetWidget().textColor = Tinta(cores, fundo);
    }
    // The board: the game's numbers in rows of ten.
    const int primeiro = m.MenorNumero, quantos = m.MaiorNumero - m.MenorNumero + 1;
    const float esquerda = std::floor((kCanvasWidth - (10 * kPasso - (kPasso - kTecla))) / 2);
    for (int v = 0; v < 100; ++v) {
        GameObject* tecla = tela.Teclas[static_cast<std::size_t>(v)];
        if (!tecla) continue;
        const int i = v - primeiro;
        const bool usada = i >= 0 && i < quantos;
        tecla->SetActive(usada);
        if (!usada) continue;
        tecla->GetWidget().rect = {esquerda + (i % 10) * kPasso, kTeclasTopo + (i / 10) * kPasso, kTecla, kTecla};
        const bool marcada = std::find(rascunho_.numeros.begin(), rascunho_.numeros.end(), core::DoisDigitos(v)) !=
                             rascunho_.numeros.end();
        tecla->SetColor(marcada ? cor : cores.tecla);
        tecla->GetWidget().textColor = marcada ? Tinta(cores, cor) : cores.textoEscuro;
    }
    const float fimTeclas = kTeclasTopo + ((quantos + 9) / 10) * kPasso;
    const bool meses = jogo == Chave::DiadeSorte;
    Mostrar(tela.PainelMeses, meses);
    if (meses && tela.PainelMeses) tela.PainelMeses->GetWidget().rect.y = fimTeclas;
    for (std::size_t i = 0; i < tela.Meses.size(); ++i) {
        GameObject* botao = tela.Meses[i];
        if (!botao || !meses) continue;
        const bool escolhido = rascunho_.mes && *rascunho_.mes == m.meses[i];
        botao->SetColor(escolhido ? cor : cores.tecla);
        botao->GetWidget().textColor = escolhido ? Tinta(cores, cor) : cores.textoEscuro;
    }
    const int n = static_cast<int>(rascunho_.numeros.size());
    std::string aviso = "Marcados: " + std::to_string(n) + " ";
    aviso += a.minimo == a.maximo ? "(exatamente " + std::to_string(a.minimo) + ")"
                                  : "(de " + std::to_string(a.minimo) + " a " + std::to_string(a.maximo) + ")";
    if (meses) aviso += rascunho_.mes ? " · Mês " + *rascunho_.mes : " · escolha o mês";
    Texto(tela.EditorAviso, aviso);
    if (tela.EditorAviso)
        tela.EditorAviso->GetWidget().color = n >= a.minimo && n <= a.maximo ? cores.texto : cores.textoApagado;
    if (tela.ConcursoBilhete) tela.ConcursoBilhete->SetText(rascunho_.concurso ? std::to_string(*rascunho_.concurso) : "");
    Texto(tela.ConcursosTx, std::to_string(rascunho_.concursos.value_or(1)));
}

}  // namespace varenda::results
