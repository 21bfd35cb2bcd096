/*
 * Enrols a new binding with its page, which must not be null.
 */
#include "framework/ui/PageBinding.h"

#include "framework/ui/TemplatePage.h"

namespace corvane {

PageBinding::PageBinding(TemplatePage* page, DumpAs dump) : dump_(std::move(dump)) {
    page->Enrol(*this);
}

}  // namespace corvane
