#pragma once
// The fourteen look numbers move between SaveData and a story record in fixed
// pairs: per gender costume, hair, hair colour and face, and the hat, body and
// glasses with the record's head, body and face accessories.

#include <array>

struct KorvaneSaveData;

using LookNumbers = std::array<int, 14>;

void LooksToRecord(KorvaneSaveData& record);
void LooksFromRecord(const KorvaneSaveData& record);
// The fourteen numbers of SaveData, and putting them back.
LookNumbers CurrentLooks();
void RestoreLooks(const LookNumbers& looks);
