#pragma once

/// Gives the interface the answers of the folders after it: the run, the actors, the missions, the services and the
/// screens. The game does this once, as it starts.
void AnswerTheInterface();
