#pragma once

#include "run/chunks/ChunkData.h"

class Legend;
class Node;

/// Turns an authored chunk into its tiles. Its own signs and its groups become templates, so read each chunk once.
ChunkData ReadChunk(const Node& source, const Legend& sharedLegend);
