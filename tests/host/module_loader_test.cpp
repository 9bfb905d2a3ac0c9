/*
 * Loads the module from its built path, checks a default object and one text export through it,
 * and expects a path that cannot be loaded to throw from the constructor.
 */
#include "host/ModuleLoader.h"

#include <gtest/gtest.h>

TEST(ModuleLoader, ResolvesTheFiveExportsAndCreatesDefaultObjects) {
    LoadedModule module(LUMIVEX_MODULE_PATH);
    auto object = module.CreateObject();
    EXPECT_EQ(object->GetVersion(), kExtensionInterfaceVersion);
    EXPECT_EQ(object->m_aButtons.GetSize(), 5);

    char16_t buffer[100] = {};
    EXPECT_EQ(module.Exports().GetToolbarText(buffer, 100), 7u);
    EXPECT_EQ(std::u16string(buffer), u"Lumivex");
}

TEST(ModuleLoader, RefusesAFileThatIsNotAModule) {
    EXPECT_THROW(LoadedModule("/nonexistent/Lumivex.cvx"), ModuleLoadError);
}
