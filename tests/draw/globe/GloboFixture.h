// What the globe tests share: a globe screen driven as a user drives it, and where its balls are.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Catalogo.h"
#include "draw/globe/CargaBolas.h"
#include "draw/globe/ComputarBolasSorteadas.h"
#include "draw/globe/GloboController.h"
#include "screens/globe/Globo.h"
#include "support/TestApp.h"

namespace varenda::testing {

struct GloboNaTela {
    explicit GloboNaTela(const std::string& tela) : app(tela) {}

    draw::globe::CarregadorGlobo& carga() { return *app.Component<draw::globe::CarregadorGlobo>(); }
    draw::globe::GloboController& globo() { return *app.Component<draw::globe::GloboController>(); }
    draw::globe::ContadorSorteados& contador() { return *app.Component<draw::globe::ContadorSorteados>(); }

    /// Every ball spawned so far ("NN(Clone)").
    std::vector<GameObject*> Bolas() {
        std::vector<GameObject*> out;
        for (const auto& o : app.scene().Objects())
            if (o->Name().size() == 9 && o->Name().ends_with("(Clone)")) out.push_back(o.get());
        return out;
    }

    /// Whether the ball is inside the drum or its exit chute (in the globe's rest frame, the
    /// drum's axis is the world X axis through the origin).
    static bool DentroDoGlobo(const GameObject& bola) {
        Vec3 p = bola.transform.Position();
        float raio = std::sqrt(p.y * p.y + p.z * p.z);
        bool noTambor = std::fabs(p.x) < screens::globe::kComprimentoTambor / 2 && raio < screens::globe::kRaioTambor;
        bool naCalha = raio < screens::globe::kFimDaCalha && std::fabs(p.x) < screens::globe::kComprimentoTambor / 2;
        return noTambor || naCalha;
    }

    /// The catalogue's globe mode of this screen.
    const core::ModoJogo& ModoNaTela() {
        for (const core::Modalidade& g : core::Modalidades())
            if (const core::ModoJogo* m = core::ModoDe(g.chave, core::Modo::Globo); m && m->Cena == app.scene().Name())
                return *m;
        ADD_FAILURE() << app.scene().Name() << " is no globe screen of the catalogue";
        return *core::ModoDe(core::Chave::MegaSena, core::Modo::Globo);
    }

    /// Lets the spawner drop every ball and the loader close the lid.
    void Encher() {
        app.Wait(carga().Total() * *ModoNaTela().PausaSpawn + 3.0);
    }

    /// Spins the globe at its current speed until it stops by itself; the frames it turned.
    int Girar(int limite = 2000) {
        app.Press("GirarGlobo");
        int quadros = 1;
        while (globo().girar && quadros < limite) {
            app.Frames(1);
            ++quadros;
        }
        return quadros;
    }

    /// One release as a user makes it: open the outer valve, wait, close it, wait. The balls
    /// drawn by it.
    int Soltar() {
        std::size_t antes = contador().ListaSorteados.size();
        app.Press("SoltarBola");
        app.Wait(0.6);
        if (app.Shown("PrenderBola")) {
            app.Press("PrenderBola");
            app.Wait(1.0);
        }
        return static_cast<int>(contador().ListaSorteados.size() - antes);
    }

    TestApp app;
};

}  // namespace varenda::testing
