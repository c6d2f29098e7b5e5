#pragma once

#include <memory>

namespace kinovark {

// Löscher für std::unique_ptr, der ein C-Objekt mit der Freigabefunktion seiner Bibliothek
// zerstört: std::unique_ptr<FFMS_Index, FreigabeMit<FFMS_DestroyIndex>>.
template <auto Freigabe> struct FreigabeMit {
    template <typename T> void operator()(T* zeiger) const { Freigabe(zeiger); }
};

} // namespace kinovark
