// The last-games screen: reads the saved game of every mode when it opens and shows their
// numbers, one label per possible number, with a way to each lottery's results screen.
#pragma once

#include <array>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "core/Catalogo.h"
#include "platform/Component.h"

namespace varenda {
class GameObject;
}

namespace varenda::viewer {

class UltimosJogos : public Component {
public:
    // The numbers of each saved game, 0 until read. In every group the entry at index k - 1 takes
    // the file's key "nk": n[0] is the field n01, LMG[49] the field LMG50.
    std::array<int, 15> n{};      // n01 … n15: Quina, automatic draw
    std::array<int, 15> qg{};     // qg01 … qg15: Quina, globe
    std::array<int, 15> m{};      // m01 … m15: Mega-Sena, automatic draw
    std::array<int, 15> mg{};     // mg01 … mg15: Mega-Sena, globe
    std::array<int, 18> lfg{};    // lfg01 … lfg18: LotoFácil, automatic draw
    std::array<int, 15> dds{};    // dds01 … dds15: Dia de Sorte
    std::string mes;              // Dia de Sorte's month, empty until read
    std::array<int, 18> lfgg{};   // lfgg01 … lfgg18: LotoFácil, globe
    std::array<int, 36> MSD{};    // MSD01 … MSD36: Mega-Sena wheeling, six games one after the other
    std::array<int, 50> LMG{};    // LMG1 … LMG50: LotoMania, globe (its first 50 numbers)
    std::array<int, 50> LMA{};    // LMA1 … LMA50: LotoMania, automatic draw

    // The labels that show them, index for index.
    std::array<GameObject*, 15> QA{};    // QA01 … QA15
    std::array<GameObject*, 15> QG{};    // QG01 … QG15
    std::array<GameObject*, 15> MA{};    // MA01 … MA15
    std::array<GameObject*, 15> MG{};    // MG01 … MG15
    std::array<GameObject*, 18> LFG{};   // LFG01 … LFG18
    std::array<GameObject*, 15> DDS{};   // DDS01 … DDS15
    GameObject* Mes = nullptr;           // shows `mes`
    std::array<GameObject*, 18> LFGG{};  // LFGG01 … LFGG18
    std::array<GameObject*, 36> TMSD{};  // TMSD1 … TMSD36
    std::array<GameObject*, 50> TLMG{};  // TLMG1 … TLMG50
    std::array<GameObject*, 50> TLMA{};  // TLMA1 … TLMA50
    /// The generic globe's labels GG1 … GG99, then GG00 for its 100th number; they show the stored
    /// texts unchanged ("05") and are empty where the game has no such number.
    std::array<GameObject*, 100> GG{};

    /// Reads every saved game, in a fixed order.
    void Start() override;
    /// Registers this screen as the one results screens return to, shows the numbers, and leads
    /// back to the main menu on the back input.
    void Update() override;

    /// Whether the label shows a number read from its game, rather than the "0" (or the empty
    /// text) of a place the game does not fill.
    bool TemNumero(const GameObject& rotulo) const { return comNumero_.contains(&rotulo); }

    // The results screens of each lottery.
    void ResultadosMegaSena();
    void ResultadosQuina();
    void ResultadoDiadeSorte();
    void ResultadoLotoFacil();
    /// The results screen of wheeled games ("MegaSenaDesdobramento"), not the wheeling screen.
    void ResultadomegaSenaDesdobramento();
    void ResultadoLotoMania();

private:
    void LoadQuinaAuto();
    void LoadQuinaGlobo();
    void LoadMegaAuto();
    void LoadMegaGlobo();
    void LoadLotoFacilAuto();
    void LoadLotoFacilGlobo();
    void LoadDiadeSorte();
    void LoadMegaDesdobramento();
    void LoadLotoManiaGlobo();
    void LoadLotoManiaAutomatico();
    void LoadGloboGenerico();

    /// Takes "n1" onward of a saved file as whole numbers, one per field; false when the file is
    /// missing or unreadable (its not-found line is then logged and the fields keep their values).
    bool LerNumeros(std::string_view arquivo, std::span<int> campos, std::span<GameObject* const> rotulos,
                    std::string* mesLido = nullptr);
    /// Loads the results screen of a game kind.
    void AbrirResultado(core::Chave chave);

    /// The labels whose game had a number for them.
    std::set<const GameObject*> comNumero_;
};

}  // namespace varenda::viewer
