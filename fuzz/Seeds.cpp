// Writes the fuzzers' first inputs with the app's own writer: a saved game of every mode at
// its smallest and largest size, Dia de Sorte with its month.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/Catalogo.h"
#include "core/JogoSalvo.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: varenda_fuzz_seeds FOLDER\n";
        return 2;
    }
    namespace core = varenda::core;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int written = 0;
    for (const core::Modalidade& jogo : core::Modalidades()) {
        for (const core::ModoJogo& modo : jogo.Modos) {
            for (int tamanho : {modo.TamanhoMinimo, modo.TamanhoMaximo}) {
                std::vector<int> numeros;
                for (int k = 0; k < tamanho; ++k)
                    numeros.push_back(jogo.MenorNumero + k * (jogo.MaiorNumero - jogo.MenorNumero + 1) / tamanho);
                std::optional<std::string> mes;
                if (!jogo.meses.empty()) mes = std::string(jogo.meses[tamanho % jogo.meses.size()]);
                const std::string text = core::TextoDoJogo(core::JogoSalvo::DeNumeros(modo.JogoNome, numeros, mes));
                std::string name(modo.Arquivo.substr(1));
                std::ofstream(folder / (name + "-" + std::to_string(tamanho)), std::ios::binary) << text;
                ++written;
            }
        }
    }
    std::cout << written << " saved games written to " << folder.string() << "\n";
    return 0;
}
