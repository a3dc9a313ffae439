#pragma once

#include <string>
#include <string_view>
#include <vector>

class Node;

/// The content that is kept under one path: the file PATH.yaml, then the files of the folder PATH by name.
std::vector<const Node*> JoinedFiles(std::string_view path);
/// Their paths in the content.
std::vector<std::string> JoinedPaths(std::string_view path);
