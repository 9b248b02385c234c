#pragma once
// A small 144 MHz band for the unique calls of a station: real logs read and inserted into
// 2HB and 2EC, with the month's entrants in memory.
//
// HB9XA (2HB, JN47AA), the station the tests check, worked:
//    1 DL1UNI JO30AA   nobody else                                  unique
//    2 HB9POR JN46AA   HB9BB gives HB9POR/P, later HB9CC HB9POR       portable?; once confirmed
//    3 HB9ENT JN45AA   nobody else; HB9ENT sent a log                unique unless Opz2
//    4 DL2ARC JO31AA   nobody else; the archive holds it there       unique unless Opz1
//    5 DL3ONE JO32AA   HB9BB alone                                    once confirmed
//    6 DL4TWO JO33AA   HB9BB and HB9CC                                confirmed
//    7 DL5OTH JO34AA   HB9BB gives JO34AB                              neither
//    8 HB9ABX JN47BB   HB9BB and HB9CC worked HB9ABC there           unique: one letter changed
//    9 HB9AB  JN47CC   HB9BB worked HB9ABD there                      unique: one letter missing
//   10 HB9BAE JN47DD   HB9BB worked HB9ABE there                      unique: two letters swapped
//   11 HBXYZ  JN44AA   nobody else                                    unique, no digit

#include "banda_di_prova.h"

namespace velk::test {

class BandaUnici : public BandaInserita {
public:
    BandaUnici()
    {
        inserisci("HB9XA", "2HB", "JN47AA",
                  {{"DL1UNI", "JO30AA"}, {"HB9POR", "JN46AA"}, {"HB9ENT", "JN45AA"}, {"DL2ARC", "JO31AA"},
                   {"DL3ONE", "JO32AA"}, {"DL4TWO", "JO33AA"}, {"DL5OTH", "JO34AA"}, {"HB9ABX", "JN47BB"},
                   {"HB9AB", "JN47CC"}, {"HB9BAE", "JN47DD"}, {"HBXYZ", "JN44AA"}});
        inserisci("HB9BB", "2HB", "JN47EE",
                  {{"HB9POR/P", "JN46AA"}, {"DL3ONE", "JO32AA"}, {"DL4TWO", "JO33AA"}, {"DL5OTH", "JO34AB"},
                   {"HB9ABC", "JN47BB"}, {"HB9ABD", "JN47CC"}, {"HB9ABE", "JN47DD"}, {"HB9XA", "JN47AA"}});
        inserisci("HB9CC", "2HB", "JN47FF",
                  {{"HB9POR", "JN46AA"}, {"DL4TWO", "JO33AA"}, {"HB9ABC", "JN47BB"}, {"HB9XA", "JN47AA"}});
        inserisci("HB9ENT", "2HB", "JN45AA", {{"HB9BB", "JN47EE"}});
        inserisci("DL9EC", "2EC", "JO40AA", {{"HB9XA", "JN47AA"}, {"HB9CC", "JN47FF"}});
        controlla_partecipanti(ctx.prg);
        ui.clear();
    }
};

}  // namespace velk::test
