#pragma once
// Work of the historical import that the free-agent pool calls.

// Asks for a player of the historical database and adds him to the league
// as a free agent; the import tells its own refusals.
void ImportPlayerFromDatabase();
