// Makes the framework's components known to templates.
#pragma once

void RegisterFrameworkComponents();
