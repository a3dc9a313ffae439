#pragma once

/// Fills in what the rules, the drawing, the actors, the missions and the services ask of the folders after them.
void AnswerTheEarlierFolders();
