// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While alive, SIGINT, SIGTERM (and SIGHUP outside Windows) are noted instead
// of ending the program, so that a long run can stop cleanly: its earlier
// result left as it was. A signal ignored when the program started (nohup,
// a background job) stays ignored. One at a time.

#include <memory>

namespace pexal {

class CapturaSinais {
public:
    CapturaSinais();
    ~CapturaSinais();
    CapturaSinais(const CapturaSinais&) = delete;
    CapturaSinais& operator=(const CapturaSinais&) = delete;

private:
    struct Instalados;
    std::unique_ptr<Instalados> Sinais;
};

// The signal received while a CapturaSinais lives (since its construction), 0 while none.
int SinalRecebido();

} // namespace pexal
