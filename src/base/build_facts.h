#pragma once

/// What the build system knows. The folders let a program that runs from its checkout find content and fixtures.
namespace Base::BuildFacts {

const char* Version();
const char* SourceFolder();
const char* BuildFolder();

}
