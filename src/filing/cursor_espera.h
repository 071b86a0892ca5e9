// The hourglass while a long step runs: the application's override cursor,
// put back on every way out. Nothing happens without a window application
// (a library used from a test without windows).
#pragma once

namespace gpre {

class CursorEspera {
public:
    CursorEspera();
    ~CursorEspera();
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

private:
    bool m_booPuesto = false;
};

} // namespace gpre
