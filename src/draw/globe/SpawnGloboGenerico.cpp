// The generic globe's board and spawner.
#include "draw/globe/SpawnGloboGenerico.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace varenda::draw::globe {
namespace {

const MembroSpawn kGloboGenerico{core::Chave::GloboGenerico, std::nullopt, "Globo Generico"};

}  // namespace

SpawnGloboGenerico::SpawnGloboGenerico() : SpawnadorBolas(kGloboGenerico) {
    bt.fill(true);
    // A fresh screen publishes nothing until its own board is confirmed.
    ComunicarBolas = 0;
}

void SpawnGloboGenerico::Start() {
    if (MenuSelecionarBolas) MenuSelecionarBolas->SetActive(true);
}

void SpawnGloboGenerico::Update() {
    for (std::size_t i = 0; i < Btn.size(); ++i)
        if (Btn[i] && Btn[i]->HasWidget()) Btn[i]->SetColor(bt[i] ? Selecionado : Deselecionado);
    const int escolhidos = QuantosEscolhidos();
    if (Escolhidos) Escolhidos->SetText(std::to_string(escolhidos));
    if (BtnAdicionar && BtnAdicionar->HasWidget()) BtnAdicionar->GetWidget().interactable = escolhidos > 0;
    ComunicarBolas = static_cast<int>(ListaBolas.size());
}

void SpawnGloboGenerico::Bt(int numero) {
    if (numero < 0 || numero >= kNumeros) return;
    bool& flag = bt[static_cast<std::size_t>(Indice(numero))];
    flag = !flag;
}

int SpawnGloboGenerico::QuantosEscolhidos() const { return static_cast<int>(std::count(bt.begin(), bt.end(), true)); }

void SpawnGloboGenerico::TodosOsNumeros() { bt.fill(true); }

void SpawnGloboGenerico::NenhumNumero() { bt.fill(false); }

void SpawnGloboGenerico::AdicionarBolas() {
    // Once only: a second confirmation would put every chosen ball in the list twice.
    if (confirmado_ || QuantosEscolhidos() == 0) return;
    confirmado_ = true;
    for (std::size_t i = 0; i < bt.size(); ++i)
        if (bt[i]) ListaBolas.push_back(Bolas[i]);
    IniciarSpawn();
    if (MenuSelecionarBolas) MenuSelecionarBolas->SetActive(false);
}

}  // namespace varenda::draw::globe
