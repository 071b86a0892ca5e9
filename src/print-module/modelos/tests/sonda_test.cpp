/*
 * Prints the verdict, findings and message box titles of the clean 303, 390 and 322 returns for
 * both form versions and both filing ways; it asserts nothing, so the output has to be read.
 */
#include "declaraciones_prueba.h"
#include "platform/testing/recording_message_boxes.h"
#include <gtest/gtest.h>
#include <iostream>
using namespace modelos::prueba;
TEST(Sonda, Limpias)
{
    kovel::testing::RecordingMessageBoxes cajas;
    for (bool n : {false, true}) for (bool i : {false, true}) {
        for (int m = 0; m < 3; ++m) {
            // limpia390 takes no form version, so one pass is enough.
            if (m == 1 && n) continue;
            Declaracion d = m == 0 ? limpia303(i, n) : m == 1 ? limpia390(i) : limpia322(i, n);
            bool r = d.booValidar(n);
            std::cout << d.modelo() << " n=" << n << " i=" << i << " -> " << r << ":";
            for (auto& h : d.hallazgos()) std::cout << " [" << h.codigo << " " << h.tipo << " " << h.texto << "]";
            std::cout << "\n";
        }
    }
    for (auto& t : cajas.titles()) std::cout << "CAJA " << t << "\n";
}
