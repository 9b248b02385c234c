#pragma once
// The windows of the program that exist as classes, by name; every other name opens a
// placeholder until its subsystem adds its row here.

namespace velk {

class RegistroFinestre;

void registraFinestre(RegistroFinestre& registro);

}  // namespace velk
