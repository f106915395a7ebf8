// The plain-text result.
#include "results/ObterResultado.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Http.h"

namespace varenda::results {

void ObterResultado::Awake() { url = engine().GetSettings().resultsServer + "/Results.txt"; }

void ObterResultado::ResultadoMegaSena() { StartRoutine("GetTextFromWWW", GetTextFromWWW()); }

Routine ObterResultado::GetTextFromWWW() {
    HttpRequest www = engine().GetHttp().Get(url);
    co_await www.Finished();
    if (!www.Response().Ok()) {
        engine().GetLog().Write("Ooops, something went wrong...");
        co_return;
    }
    textFromWWW = www.Response().body;
    if (texto) texto->SetText(*textFromWWW);
}

}  // namespace varenda::results
