/*
 * Draws a new passing number once the count reaches the next group of three candidates.
 */
#include "run/chunks/PowerupGate.h"

#include "engine/app/Application.h"

bool PowerupGate::Admit() {
    const int groupStart = powerupCheckNum / powerupOdd * powerupOdd;
    if (groupStart >= powerupSpawnNum) powerupSpawnNum = groupStart + Chance().Range(1, powerupOdd + 1);
    return ++powerupCheckNum == powerupSpawnNum;
}
