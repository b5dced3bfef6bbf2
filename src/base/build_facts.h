#pragma once

/// What the build system knows. The folders let a program that runs from its checkout find content and fixtures.
namespace Base::BuildFacts {

const char* Version();
const char* SourceFolder();
const char* BuildFolder();
/// The key that the advert mediation SDK is given: a setting of the build (`-DADVERT_SDK_KEY=...`), never kept in the
/// sources. The desktop stand-in takes any key, the empty default too.
const char* AdvertSdkKey();

}
