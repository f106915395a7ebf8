// The last-games screen: loading the saved games and keeping their labels up to date.
#include "viewer/UltimosJogos.h"

#include "core/Catalogo.h"
#include "core/JogoSalvo.h"
#include "core/MenuManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace varenda::viewer {
namespace {

using core::Chave;
using core::Modo;

/// The saved-game file of a mode, from the catalogue.
std::string_view Arquivo(Chave chave, Modo modo) { return core::ModoDe(chave, modo)->Arquivo; }

std::string ChaveNumero(std::size_t k) { return "n" + std::to_string(k); }

template <std::size_t N>
void Mostrar(const std::array<GameObject*, N>& rotulos, const std::array<int, N>& numeros) {
    for (std::size_t i = 0; i < N; ++i)
        if (rotulos[i]) rotulos[i]->SetText(core::FormaSimples(numeros[i]));
}

}  // namespace

void UltimosJogos::Start() {
    LoadQuinaAuto();
    LoadQuinaGlobo();
    LoadMegaAuto();
    LoadMegaGlobo();
    LoadLotoFacilAuto();
    LoadLotoFacilGlobo();
    LoadDiadeSorte();
    LoadMegaDesdobramento();
    LoadLotoManiaGlobo();
    LoadLotoManiaAutomatico();
    LoadGloboGenerico();
}

void UltimosJogos::Update() {
    core::MenuManager::NomeCena = scene().Name();
    Mostrar(QA, n);
    Mostrar(QG, qg);
    Mostrar(MA, m);
    Mostrar(MG, mg);
    Mostrar(LFG, lfg);
    Mostrar(DDS, dds);
    if (Mes) Mes->SetText(mes);
    Mostrar(LFGG, lfgg);
    Mostrar(TMSD, MSD);
    Mostrar(TLMG, LMG);
    Mostrar(TLMA, LMA);
    if (engine().GetInput().CancelDown()) engine().LoadScene("Menu");
}

bool UltimosJogos::LerNumeros(std::string_view arquivo, std::span<int> campos, std::span<GameObject* const> rotulos,
                              std::string* mesLido) {
    std::optional<core::DocumentoSalvo> doc = core::LerJogo(engine(), arquivo);
    if (!doc) return false;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        campos[i] = doc->Inteiro(ChaveNumero(i + 1));
        std::optional<std::string> texto = doc->Texto(ChaveNumero(i + 1));
        if (i < rotulos.size() && rotulos[i] && texto && !texto->empty() && *texto != "null")
            comNumero_.insert(rotulos[i]);
    }
    if (mesLido) *mesLido = doc->Texto("Mes").value_or("");
    return true;
}

void UltimosJogos::LoadQuinaAuto() { LerNumeros(Arquivo(Chave::Quina, Modo::Automatico), n, QA); }
void UltimosJogos::LoadQuinaGlobo() { LerNumeros(Arquivo(Chave::Quina, Modo::Globo), qg, QG); }
void UltimosJogos::LoadMegaAuto() { LerNumeros(Arquivo(Chave::MegaSena, Modo::Automatico), m, MA); }
void UltimosJogos::LoadMegaGlobo() { LerNumeros(Arquivo(Chave::MegaSena, Modo::Globo), mg, MG); }
void UltimosJogos::LoadLotoFacilAuto() { LerNumeros(Arquivo(Chave::LotoFacil, Modo::Automatico), lfg, LFG); }
void UltimosJogos::LoadLotoFacilGlobo() { LerNumeros(Arquivo(Chave::LotoFacil, Modo::Globo), lfgg, LFGG); }
void UltimosJogos::LoadDiadeSorte() { LerNumeros(Arquivo(Chave::DiadeSorte, Modo::Automatico), dds, DDS, &mes); }
void UltimosJogos::LoadMegaDesdobramento() { LerNumeros(Arquivo(Chave::MegaSenaDesdobramento, Modo::Desdobramento), MSD, TMSD); }
void UltimosJogos::LoadLotoManiaGlobo() { LerNumeros(Arquivo(Chave::LotoMania, Modo::Globo), LMG, TLMG); }
void UltimosJogos::LoadLotoManiaAutomatico() { LerNumeros(Arquivo(Chave::LotoMania, Modo::Automatico), LMA, TLMA); }

void UltimosJogos::LoadGloboGenerico() {
    std::optional<core::DocumentoSalvo> doc = core::LerJogo(engine(), Arquivo(Chave::GloboGenerico, Modo::Globo));
    if (!doc) return;
    // The stored texts go to the labels as they are, with their leading zeros.
    for (std::size_t i = 0; i < GG.size(); ++i) {
        if (!GG[i]) continue;
        std::optional<std::string> texto = doc->Texto(ChaveNumero(i + 1));
        GG[i]->SetText(texto.value_or(""));
        if (texto && !texto->empty()) comNumero_.insert(GG[i]);
    }
}

void UltimosJogos::AbrirResultado(core::Chave chave) {
    engine().LoadScene(*core::ModalidadeDe(chave).CenaResultado);
}

void UltimosJogos::ResultadosMegaSena() { AbrirResultado(Chave::MegaSena); }
void UltimosJogos::ResultadosQuina() { AbrirResultado(Chave::Quina); }
void UltimosJogos::ResultadoDiadeSorte() { AbrirResultado(Chave::DiadeSorte); }
void UltimosJogos::ResultadoLotoFacil() { AbrirResultado(Chave::LotoFacil); }
void UltimosJogos::ResultadomegaSenaDesdobramento() { AbrirResultado(Chave::MegaSenaDesdobramento); }
void UltimosJogos::ResultadoLotoMania() { AbrirResultado(Chave::LotoMania); }

}  // namespace varenda::viewer
